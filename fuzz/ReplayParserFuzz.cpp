// A replay script, through the parser's public function only: read or refused with
// a reason, within its limits either way.
#include <string>

#include "FuzzInput.h"
#include "engine/frame/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script = hh::ReplayScript::Parse(std::string(hh::fuzz::Text(data, size)), error);
    if (!script && error.empty()) __builtin_trap();
    return 0;
}
