// The interstitial schedule of the remote settings: a schedule of two lists of the
// same length, every level one of the career and every spacing at least one, or a
// refusal with a reason.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "game/services/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<int> levels, perLevels;
    std::string error;
    bool ok = hh::RemoteConfig::ParseSchedule(hh::fuzz::Text(data, size), levels, perLevels, error);
    if (ok ? levels.size() != perLevels.size() : error.empty()) __builtin_trap();
    for (size_t i = 0; ok && i < levels.size(); ++i)
        if (levels[i] < 0 || levels[i] > hh::RemoteConfig::maxCareerLevel || perLevels[i] < 1 ||
            perLevels[i] > hh::RemoteConfig::maxCareerLevel)
            __builtin_trap();
    return 0;
}
