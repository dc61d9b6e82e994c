#pragma once
// Measures the floor of a captured frame: the same quads drawn by a plain SDL program.
#include <benchmark/benchmark.h>

#include <utility>

#include "QuadFloor.h"

namespace hh::bench {

inline void MeasureFloor(benchmark::State& state, QuadFrame frame) {
    QuadFloor floor(std::move(frame));
    if (!floor.error().empty()) {
        state.SkipWithError(floor.error().c_str());
        return;
    }
    for (auto _ : state) floor.DrawAndPresent();
    state.counters["quads"] = double(floor.quadCount());
}

}  // namespace hh::bench
