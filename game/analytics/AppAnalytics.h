#pragma once
// The app analytics SDK as the game uses it: a dependency check answered through a
// callback, a collection switch, events with or without one text parameter, the
// current screen, and its standard login event. This local one writes each event as
// a line of its file (analytics-app.jsonl in the player's data folder).
#include <functional>
#include <string>

#include "game/analytics/AnalyticsLog.h"

namespace hh {

class AppAnalytics {
public:
    enum class DependencyStatus { Available, UnavailableOther };
    static constexpr const char* fileName = "analytics-app.jsonl";
    static constexpr const char* loginEvent = "login";
    static constexpr const char* screenViewEvent = "screen_view";

    explicit AppAnalytics(AnalyticsLog log) : log_(std::move(log)) {}
    /// Available when there is a file to write to; the answer is given to `done`.
    void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done);
    void SetAnalyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }
    bool collecting() const { return collecting_; }
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& key, const std::string& value);
    /// A screen view: the "screen_view" line names the screen and its class.
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);

private:
    AnalyticsLog log_;
    bool collecting_ = true;
};

}  // namespace hh
