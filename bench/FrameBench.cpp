// One frame of a scene of 500 UI objects: update, layout, draw-list build, and
// drawing through the headless (software, offscreen) renderer.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "FloorRun.h"
#include "FrameCapture.h"
#include "HeadlessPlatform.h"
#include "engine/app/MemoryPreferenceStorage.h"
#include "engine/frame/World.h"
#include "game/localization/Language.h"
#include "game/state/Profile.h"
#include "game/state/SecuredPrefs.h"
#include "platform/device/AssetsFolder.h"
#include "scene/GameScene.h"

namespace {

using hh::bench::HeadlessPlatform;

void BM_Frame500UiObjects(benchmark::State& state) {
    auto platform = HeadlessPlatform(state);
    if (!platform) return;
    {
        hh::World scene;
        scene.SetFonts(platform->Fonts());
        scene.SetScreenSize(platform->ScreenSize());
        hh::GameObject* root = hh::bench::BuildUiObjects(scene, 500);
        bool draw = state.range(0) != 0;
        for (int i = 0; i < 3; ++i) scene.Step(1.0f / 60);  // warm the caches
        int frame = 0;
        for (auto _ : state) {
            // Something moves every frame, as in play: a card is nudged and the layout is dirty.
            ++frame;
            root->GetChild(frame % root->childCount())
                ->transform()
                .setSizeDelta({120.0f + float(frame % 2), 60});
            scene.Step(1.0f / 60);
            if (draw) platform->Present(scene);
        }
        state.counters["quads"] = double(scene.drawList().QuadCount());
    }
}
BENCHMARK(BM_Frame500UiObjects)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMicrosecond);

/// The main menu of a returning player, built on `platform` and settled for three frames.
struct MainMenu {
    hh::MemoryPreferenceStorage profile;
    std::unique_ptr<hh::World> scene;

    explicit MainMenu(hh::SdlPlatform& platform) {
        hh::SecuredPrefs::Configure(&profile, "bench-pass-phrase", "bench-salt-0001");
        scene = std::make_unique<hh::World>();
        scene->SetFonts(platform.Fonts());
        scene->SetScreenSize(platform.ScreenSize());
        hh::Profile::setIs_tut_game_finished(1);
        hh::Language::SetResourceRoot(hh::AssetsFolder::Path());
        hh::Language::SwitchLanguage("en");
        hh::GameScene::Build(*scene);
        for (int i = 0; i < 3; ++i) scene->Step(1.0f / 60);
    }
    ~MainMenu() {
        scene.reset();
        hh::SecuredPrefs::Configure(nullptr, {}, {});
    }
};

// The main menu as a player sees it, drawn each frame by the software renderer
// (what a screenshot costs, or a window without a GPU).
void BM_MainMenuFrame(benchmark::State& state) {
    auto platform = HeadlessPlatform(state);
    if (!platform) return;
    MainMenu menu(*platform);
    bool draw = state.range(0) != 0;
    for (auto _ : state) {
        menu.scene->Step(1.0f / 60);
        if (draw) platform->Present(*menu.scene);
    }
    state.counters["quads"] = double(menu.scene->drawList().QuadCount());
}
BENCHMARK(BM_MainMenuFrame)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMicrosecond);

// The menu's frame drawn by plain SDL, quad by quad: the floor of BM_MainMenuFrame/draw:1.
void BM_MainMenuFrameFloor(benchmark::State& state) {
    hh::bench::QuadFrame frame;
    {
        auto platform = HeadlessPlatform(state);
        if (!platform) return;
        MainMenu menu(*platform);
        frame = hh::bench::FrameCapture::Take(*menu.scene, platform->ScreenSize());
    }
    hh::bench::MeasureFloor(state, std::move(frame));
}
BENCHMARK(BM_MainMenuFrameFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
