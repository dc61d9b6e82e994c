// The level screen of a three-hive level at 1080 x 1920 while letters fly, frame
// by frame: the game's own work (update, layout, draw list) alone, and drawn by the
// software renderer; beside the floor, the same frame's quads drawn by plain SDL.
#include <benchmark/benchmark.h>

#include <memory>

#include "FloorRun.h"
#include "FrameCapture.h"
#include "HeadlessPlatform.h"
#include "LevelScreen.h"

namespace {

using hh::bench::LevelScreen;

constexpr int screenWidth = 1080, screenHeight = 1920;
// Letters are in flight for about three seconds from the first measured frame on;
// the level is launched again (untimed) after this many frames.
constexpr long measuredFrames = 120;

/// A headless backend and the level screen on it, stepped to the letters in flight.
struct LevelRun {
    std::unique_ptr<hh::SdlPlatform> platform;
    std::unique_ptr<LevelScreen> screen;

    bool Launch(benchmark::State& state) {
        // The screen and the backend go together: the backend keeps the textures it
        // uploaded by the scene's ids, which a new scene hands out again.
        screen.reset();
        platform.reset();  // before the next opens: closing quits SDL
        platform = hh::bench::HeadlessPlatform(state, screenWidth, screenHeight);
        if (!platform) return false;
        screen = std::make_unique<LevelScreen>(*platform);
        screen->StepTo(LevelScreen::lettersInFlightFrame);
        if (screen->LettersInFlight()) return true;
        state.SkipWithError("no letters in flight at the measured frame");
        return false;
    }
    bool WindowOver() const {
        return screen->frame() >= LevelScreen::lettersInFlightFrame + measuredFrames;
    }
};

void BM_LevelFrame(benchmark::State& state) {
    LevelRun run;
    if (!run.Launch(state)) return;
    bool draw = state.range(0) != 0;
    for (auto _ : state) {
        if (run.WindowOver()) {
            state.PauseTiming();
            if (!run.Launch(state)) return;
            state.ResumeTiming();
        }
        run.screen->Step();
        if (draw) run.platform->Present(run.screen->scene());
    }
    state.counters["quads"] = double(run.screen->scene().drawList().QuadCount());
}
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMicrosecond);

void BM_LevelFrameFloor(benchmark::State& state) {
    hh::bench::QuadFrame frame;
    {
        LevelRun run;
        if (!run.Launch(state)) return;
        frame = hh::bench::FrameCapture::Take(run.screen->scene(), run.platform->ScreenSize());
    }
    hh::bench::MeasureFloor(state, std::move(frame));
}
BENCHMARK(BM_LevelFrameFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
