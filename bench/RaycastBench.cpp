// An event-system raycast over 500 targets (the worst case: the point misses all).
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "engine/core/Log.h"
#include "engine/frame/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EventSystem.h"

namespace {

void BM_Raycast500Targets(benchmark::State& state) {
    hh::Log::SetQuiet(true);
    hh::World scene;
    scene.SetScreenSize({720, 1280});
    hh::bench::BuildUiObjects(scene, 500);
    // The target list read below comes from this step's draw list, so the step must come before
    // front(), which needs at least one target.
    scene.Step(1.0f / 60);
    bool hit = state.range(0) != 0;
    // Inverting inverseWorld maps a target's local origin to the tested point; argument 0 takes
    // {359, 639} instead, one pixel off the screen's centre.
    hh::Vec2 p = hit ? scene.drawList().raycastTargets.front().inverseWorld.Inverse().Apply({0, 0})
                     : hh::Vec2{359, 639};
    for (auto _ : state) benchmark::DoNotOptimize(scene.events().Raycast(scene, p));
    state.counters["targets"] = double(scene.drawList().raycastTargets.size());
}
BENCHMARK(BM_Raycast500Targets)->Arg(0)->Arg(1)->ArgName("hitFirstDrawn");

}  // namespace
