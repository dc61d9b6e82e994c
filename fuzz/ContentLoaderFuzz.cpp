// The career file: the loader either refuses it with a reason or gives careers that
// the content checks (run on each level before it is built) can walk without harm.
#include <string>

#include "FuzzInput.h"
#include "game/content/CareerLoader.h"
#include "game/content/ContentChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto content = hh::CareerLoader::Parse(hh::fuzz::Text(data, size), "fuzz", error);
    if (!content) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    for (const auto& [career, language] :
         {std::pair{&content->careerEN, "en"}, std::pair{&content->careerTR, "tr"}})
        for (const auto& level : career->levels)
            for (const auto& hive : level.hives) hh::ContentChecks::CheckHive(hive, language);
    return 0;
}
