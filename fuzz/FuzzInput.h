#pragma once
// What every fuzz target shares: the input as text, and a quiet log (bad input is
// logged by design; printing it would drown libFuzzer's own report and slow it).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace hh::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace hh::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hh::Log::SetQuiet(true);
    return 0;
}
