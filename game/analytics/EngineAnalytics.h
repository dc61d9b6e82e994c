#pragma once
// The engine's own analytics service as the game uses it: a switch, device statistics
// and custom events (with parameters, an event version and a name prefix). This local
// one writes each event as a line of its file (analytics-engine.jsonl in the player's
// data folder). The device statistics are the screen size, the platform, the language
// and whether the device counts as low on memory: nothing that names the player.
#include <map>
#include <string>

#include "game/analytics/AnalyticsLog.h"

namespace hh {

class EngineAnalytics {
public:
    static constexpr const char* fileName = "analytics-engine.jsonl";
    static constexpr const char* deviceEvent = "device_info";

    explicit EngineAnalytics(AnalyticsLog log) : log_(std::move(log)) {}
    /// Device statistics: written once a run, when both switches are on.
    void SetDeviceStatsEnabled(bool on);
    void SetEnabled(bool on);
    bool enabled() const { return enabled_; }
    void CustomEvent(const std::string& name);
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters,
                     int version = 1, const std::string& prefix = "");

private:
    void WriteDeviceStats();

    AnalyticsLog log_;
    bool enabled_ = false;
    bool deviceStats_ = false;
    bool deviceWritten_ = false;
};

}  // namespace hh
