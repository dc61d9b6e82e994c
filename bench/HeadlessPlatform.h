#pragma once
// The SDL backend as a headless run has it (offscreen window, software renderer,
// no sound), or null with the benchmark marked as skipped.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "platform/sdl/SdlPlatform.h"

namespace hh::bench {

inline std::unique_ptr<SdlPlatform> HeadlessPlatform(benchmark::State& state, int width = 540,
                                                     int height = 960) {
    Log::SetQuiet(true);
    SdlConfig config;
    config.headless = true;
    config.width = width;
    config.height = height;
    std::string error;
    auto platform = SdlPlatform::Create(config, error);
    if (!platform) state.SkipWithError(error.c_str());
    return platform;
}

}  // namespace hh::bench
