/*
 * Writes app events as log lines, but only after Init has found a path; events before that,
 * activation included, are dropped.
 */
#include "game/analytics/SocialAnalytics.h"

#include <nlohmann/json.hpp>

namespace hh {

void SocialAnalytics::Init(const std::function<void()>& done) {
    initialized_ = !log_.path().empty();
    if (done) done();
}

void SocialAnalytics::ActivateApp() { LogAppEvent(activateAppEvent); }

void SocialAnalytics::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                  const std::map<std::string, std::string>& parameters) {
    if (!initialized_) return;
    nlohmann::json p(parameters);
    // Left out when not given, which keeps a missing value apart from 0.
    if (valueToSum) p["value_to_sum"] = *valueToSum;
    log_.Append(name, p);
}

}  // namespace hh
