// A language file: any text gives entries or problems, never a crash; a text that
// gives no entries always says why.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "game/localization/Language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> problems;
    auto entries = hh::Language::ParseEntries(std::string(hh::fuzz::Text(data, size)), problems);
    if (entries.empty() && problems.empty()) __builtin_trap();
    return 0;
}
