#pragma once
// The social-network analytics SDK as the game uses it: initialisation with a
// completion callback, app activation (with its standard event) and app events with a
// value to sum and parameters. This local one writes each event as a line of its file
// (analytics-social.jsonl in the player's data folder).
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/analytics/AnalyticsLog.h"

namespace hh {

class SocialAnalytics {
public:
    static constexpr const char* fileName = "analytics-social.jsonl";
    static constexpr const char* activateAppEvent = "activated_app";

    explicit SocialAnalytics(AnalyticsLog log) : log_(std::move(log)) {}
    bool IsInitialized() const { return initialized_; }
    /// Initialised when there is a file to write to; `done` runs either way.
    void Init(const std::function<void()>& done);
    /// The app came to the front: its standard activation event.
    void ActivateApp();
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum = std::nullopt,
                     const std::map<std::string, std::string>& parameters = {});

private:
    AnalyticsLog log_;
    bool initialized_ = false;
};

}  // namespace hh
