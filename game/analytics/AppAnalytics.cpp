/*
 * Turns analytics calls into log entries. The collection flag is checked at each call, so an event
 * that comes while it is off is dropped, not kept for later.
 */
#include "game/analytics/AppAnalytics.h"

#include <nlohmann/json.hpp>

namespace hh {

void AppAnalytics::CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) {
    // The answer comes before this call returns, and an empty log path alone makes it
    // UnavailableOther.
    if (done)
        done(log_.path().empty() ? DependencyStatus::UnavailableOther
                                 : DependencyStatus::Available);
}

void AppAnalytics::LogEvent(const std::string& name) {
    if (collecting_) log_.Append(name, nlohmann::json::object());
}

void AppAnalytics::LogEvent(const std::string& name, const std::string& key,
                            const std::string& value) {
    if (collecting_) log_.Append(name, {{key, value}});
}

void AppAnalytics::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    if (collecting_)
        log_.Append(screenViewEvent, {{"screen_name", screenName}, {"screen_class", screenClass}});
}

}  // namespace hh
