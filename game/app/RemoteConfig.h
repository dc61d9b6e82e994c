#pragma once
// Remotely configured texts. The interstitial schedule arrives as a JSON object of
// career level to spacing ({"0": 3, "50": 4}) and becomes the two schedule lists of
// Global, in the order of the text. A text that is not such an object is logged and
// the lists keep what they had.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace hh {

class RemoteConfig : public Component {
public:
    static std::string rcInterstitialCareerLevelRaw();
    static void setRcInterstitialCareerLevelRaw(const std::string& value);

    /// The schedule of a text, or false with the reason when it is not a schedule.
    static bool ParseSchedule(std::string_view text, std::vector<int>& levels, std::vector<int>& perLevels,
                              std::string& error);
};

}  // namespace hh
