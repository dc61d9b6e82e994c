/*
 * Keeps event names in call order, repeats included, and logs each as it comes.
 */
#include "game/app/AnalyticsManager.h"

#include "game/app/UtilScript.h"

namespace hh {

void AnalyticsManager::LogEvent(const std::string& eventName) {
    logged.push_back(eventName);
    UtilScript::Log("AnalyticsManager", "event " + eventName + " (no analytics back end yet)");
}

}  // namespace hh
