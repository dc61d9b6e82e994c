// One frame of a scene of 500 UI objects: update, layout, draw-list build, and
// drawing through the headless (software, offscreen) renderer.
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "HeadlessPlatform.h"
#include "engine/app/MemoryPreferenceStorage.h"
#include "game/app/Language.h"
#include "game/state/Global.h"
#include "game/state/SecuredPrefs.h"
#include "platform/device/AssetsFolder.h"
#include "scene/GameScene.h"

namespace {

using hh::bench::HeadlessPlatform;

void BM_Frame500UiObjects(benchmark::State& state) {
    auto platform = HeadlessPlatform(state);
    if (!platform) return;
    {
        hh::Scene scene;
        scene.SetFonts(platform->Fonts());
        scene.SetScreenSize(platform->ScreenSize());
        hh::GameObject* root = hh::bench::BuildUiObjects(scene, 500);
        bool draw = state.range(0) != 0;
        for (int i = 0; i < 3; ++i) scene.Step(1.0f / 60);  // warm the caches
        int frame = 0;
        for (auto _ : state) {
            // Something moves every frame, as in play: a card is nudged and the layout is dirty.
            ++frame;
            root->GetChild(frame % root->childCount())->transform().setSizeDelta({120.0f + float(frame % 2), 60});
            scene.Step(1.0f / 60);
            if (draw) platform->Present(scene);
        }
        state.counters["quads"] = double(scene.drawList().QuadCount());
    }
}
BENCHMARK(BM_Frame500UiObjects)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMicrosecond);

// The main menu as a player sees it, drawn each frame by the software renderer
// (what a screenshot costs, or a window without a GPU).
void BM_MainMenuFrame(benchmark::State& state) {
    auto platform = HeadlessPlatform(state);
    if (!platform) return;
    hh::MemoryPreferenceStorage profile;  // a returning player: the menu in front
    hh::SecuredPrefs::Configure(&profile, "bench-pass-phrase", "bench-salt-0001");
    {
        hh::Scene scene;
        scene.SetFonts(platform->Fonts());
        scene.SetScreenSize(platform->ScreenSize());
        hh::Global::setIs_tut_game_finished(1);
        hh::Language::SetResourceRoot(hh::AssetsFolder::Path());
        hh::Language::SwitchLanguage("en");
        hh::GameScene::Build(scene);
        for (int i = 0; i < 3; ++i) scene.Step(1.0f / 60);
        bool draw = state.range(0) != 0;
        for (auto _ : state) {
            scene.Step(1.0f / 60);
            if (draw) platform->Present(scene);
        }
        state.counters["quads"] = double(scene.drawList().QuadCount());
    }
    hh::SecuredPrefs::Configure(nullptr, {}, {});
}
BENCHMARK(BM_MainMenuFrame)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMicrosecond);

}  // namespace
