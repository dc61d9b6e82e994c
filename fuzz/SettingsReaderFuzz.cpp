// The build settings file: read or refused with a reason.
#include <string>

#include "FuzzInput.h"
#include "game/services/BuildSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto settings = hh::BuildSettings::Parse(hh::fuzz::Text(data, size), "fuzz", error);
    if (!settings && error.empty()) __builtin_trap();
    return 0;
}
