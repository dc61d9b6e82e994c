/*
 * Turns the remote text of the interstitial schedule into two parallel lists in Global, where
 * entry i of one list is the level and entry i of the other its spacing. The setter parses into
 * local lists first and replaces the text and both lists together, so a bad text changes none of
 * them.
 */
#include "game/app/RemoteConfig.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "game/app/UtilScript.h"
#include "game/state/Global.h"

namespace hh {

std::string RemoteConfig::rcInterstitialCareerLevelRaw() { return Global::rcInterstitialCareerLevelRaw; }

void RemoteConfig::setRcInterstitialCareerLevelRaw(const std::string& value) {
    // An empty text is no error: it is skipped and the current schedule stays.
    if (!value.empty()) {
        std::vector<int> levels, perLevels;
        std::string error;
        if (ParseSchedule(value, levels, perLevels, error)) {
            Global::rcInterstitialCareerLevelRaw = value;
            Global::adCareerLevels = std::move(levels);
            Global::adCareerPerLevels = std::move(perLevels);
        } else {
            UtilScript::LogError("RemoteConfig", "the interstitial schedule is kept as it was: " + error);
        }
    }
    UtilScript::Log("RemoteConfig", "Remote Config Retrieved. Key rcInterstitialCareerLevelRaw");
}

namespace {
bool ParseLevel(std::string_view name, int& level) {
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
    // The whole name must be used up: "50" passes, while "50x" stops early and is refused.
    return ec == std::errc{} && end == name.data() + name.size() && !name.empty();
}

/// A whole number of levels, halves to the even neighbour.
bool ParseSpacing(simdjson::dom::element v, int& spacing) {
    double d;
    if (v.get_double().get(d) || !std::isfinite(d)) return false;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(d);
    // Checked before the cast, since converting a double outside the range of int is undefined.
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) return false;
    spacing = int(r);
    return true;
}
}  // namespace

bool RemoteConfig::ParseSchedule(std::string_view text, std::vector<int>& levels, std::vector<int>& perLevels,
                                 std::string& error) {
    // On a failure part way the lists hold the entries read so far, so callers must use them only
    // when the result is true.
    levels.clear();
    perLevels.clear();
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (parser.parse(simdjson::padded_string(text)).get_object().get(object)) {
        error = "not a JSON object";
        return false;
    }
    for (auto [name, value] : object) {
        int level = 0, spacing = 0;
        std::string key(name);
        if (!ParseLevel(name, level)) {
            error = "\"" + key + "\" is not a career level";
            return false;
        }
        if (!ParseSpacing(value, spacing)) {
            error = "the spacing of level " + key + " is not a number";
            return false;
        }
        levels.push_back(level);
        perLevels.push_back(spacing);
    }
    return true;
}

}  // namespace hh
