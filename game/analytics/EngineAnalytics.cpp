/*
 * Writes custom events and a single device record to one log, all of it behind the enabled switch.
 * Both setters end in the same device write, so the two switches may be turned on in either order.
 */
#include "game/analytics/EngineAnalytics.h"

#include <nlohmann/json.hpp>

#include "game/state/DeviceFacts.h"
#include "game/state/RunCounters.h"

namespace hh {

void EngineAnalytics::SetEnabled(bool on) {
    enabled_ = on;
    WriteDeviceStats();
}

void EngineAnalytics::SetDeviceStatsEnabled(bool on) {
    deviceStats_ = on;
    WriteDeviceStats();
}

void EngineAnalytics::WriteDeviceStats() {
    // The written flag is set only past this check, so a call with one switch still off does not
    // use up the record. Turning a switch off and on again adds no second one.
    if (!enabled_ || !deviceStats_ || deviceWritten_) return;
    deviceWritten_ = true;
    log_.Append(deviceEvent, {{"platform", DeviceFacts::platform()},
                              {"screen", std::to_string(DeviceFacts::screenWidth()) + "x" +
                                             std::to_string(DeviceFacts::screenHeight())},
                              {"language", RunCounters::Current().languageInEffect},
                              {"low_memory", DeviceFacts::isLowMemoryDevice()}});
}

void EngineAnalytics::CustomEvent(const std::string& name) {
    if (enabled_) log_.Append(name, nlohmann::json::object());
}

void EngineAnalytics::CustomEvent(const std::string& name,
                                  const std::map<std::string, std::string>& parameters, int version,
                                  const std::string& prefix) {
    if (!enabled_) return;
    nlohmann::json p(parameters);
    // Set after the parameters are copied, so a parameter with this same key gives way to the
    // version.
    p["event_version"] = version;
    log_.Append(prefix + name, p);
}

}  // namespace hh
