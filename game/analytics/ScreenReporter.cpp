/*
 * Settles the screen's name once in Awake, so that each later enable only has to hand it to the
 * analytics manager. When no manager is found by then, that showing goes unreported.
 */
#include "game/analytics/ScreenReporter.h"

#include "engine/core/GameObject.h"
#include "game/analytics/AnalyticsManager.h"

namespace hh {

void ScreenReporter::Awake() {
    if (!analyticsManager) analyticsManager = AnalyticsManager::Instance.get();
    if (sceneName.empty()) sceneName = gameObject()->name;
    sceneName = AnalyticsManager::Normalize(sceneName);
}

void ScreenReporter::OnEnable() {
    if (!analyticsManager)
        analyticsManager = AnalyticsManager::Instance.get();  // made after this panel
    if (AnalyticsManager* a = analyticsManager.get(); a && !sceneName.empty())
        a->SceneChanged(sceneName);
}

}  // namespace hh
