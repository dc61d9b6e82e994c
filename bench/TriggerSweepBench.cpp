// One physics step of the reward wheel: eight thin boundary areas on a turning wheel and
// the fixed pointer (36 pairs), the wheel turned by the given degrees since the last step:
// 13 at the spin's top speed at 60 frames a second, 260 in a frame of a third of a second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/frame/World.h"
#include "engine/physics2d/Physics2D.h"

namespace {

void BM_WheelTriggerSweep(benchmark::State& state) {
    hh::Log::SetQuiet(true);
    hh::World scene;
    hh::GameObject* wheel = scene.Add(hh::GameObject::Create("wheel"));
    wheel->transform().setIsRect(false);
    for (int k = 0; k < 8; ++k) {
        hh::GameObject* b = wheel->AddChild("b" + std::to_string(k));
        b->transform().setIsRect(false);
        b->transform().setLocalRotation(22.5f + 45.0f * float(k));
        auto* area = b->AddComponent<hh::BoxCollider2D>();
        area->size = {1.5f, 75};  // the wheel's boundaries at a 1080-pixel-wide window
        area->offset = {0, 393};
    }
    hh::GameObject* pointer = scene.Add(hh::GameObject::Create("pointer"));
    pointer->transform().setIsRect(false);
    pointer->transform().setLocalPosition({0, 393});
    pointer->AddComponent<hh::BoxCollider2D>()->size = {1.5f, 60};
    scene.Step(1.0f / 60);
    float turn = float(state.range(0)), rotation = 0;
    for (auto _ : state) {
        rotation += turn;
        wheel->transform().setLocalRotation(rotation);
        scene.physics().Step(scene);
    }
}
BENCHMARK(BM_WheelTriggerSweep)->Arg(13)->Arg(260)->ArgName("degrees");

}  // namespace
