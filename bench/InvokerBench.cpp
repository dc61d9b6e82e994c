// The delayed-call scheduler with 10 000 pending calls: the cost of a frame in
// which a few of them fall due (and are scheduled again).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/frame/World.h"

namespace {

// A component whose only work is to count, so the cost of a call is nearly all the scheduler's.
// The invoker finds the method by the name registered here, which must match the one passed to
// Invoke.
class Ticker : public hh::Component {
public:
    int calls = 0;
    Ticker() {
        RegisterMethod("Tick", [this] { ++calls; });
    }
};

void BM_Invoker10000Pending(benchmark::State& state) {
    hh::Log::SetQuiet(true);
    hh::Time::Reset();
    hh::World scene;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 100; ++i)
        tickers.push_back(scene.Add(hh::GameObject::Create("t"))->AddComponent<Ticker>());
    // A fixed seed gives every run the same delays and intervals, so results can be compared.
    hh::Random::InitState(7);
    for (int i = 0; i < 10000; ++i)
        tickers[size_t(i % 100)]->InvokeRepeating("Tick", hh::Random::Range(0.0f, 10.0f),
                                                  hh::Random::Range(1.0f, 10.0f));
    double now = 0;
    for (auto _ : state) {
        // The loop keeps its own clock and ticks the invoker directly, leaving out the rest of a
        // scene step.
        now += 1.0 / 60;
        scene.invoker().Tick(now);
    }
    state.counters["pending"] = scene.invoker().Count();
}
BENCHMARK(BM_Invoker10000Pending)->Unit(benchmark::kMicrosecond);

void BM_InvokerScheduleAndCancel(benchmark::State& state) {
    hh::World scene;
    auto* t = scene.Add(hh::GameObject::Create("t"))->AddComponent<Ticker>();
    // These calls are there to fill the schedule: nothing ticks the invoker in this benchmark, so
    // they stay pending throughout.
    for (int i = 0; i < 10000; ++i)
        scene.Add(hh::GameObject::Create("o"))->AddComponent<Ticker>()->Invoke("Tick", 5);
    for (auto _ : state) {
        // Each round cancels what it scheduled, so the number of pending calls is the same at the
        // start of the next.
        t->Invoke("Tick", 1.0f);
        t->CancelInvoke("Tick");
    }
}
BENCHMARK(BM_InvokerScheduleAndCancel)->Unit(benchmark::kMicrosecond);

}  // namespace
