/*
 * Reports its panel to analytics each time the panel is enabled. Awake settles the name once,
 * taking the object's own name when none is set, and normalizes it for every later report.
 */
#include "game/app/SceneSender.h"

#include "engine/core/GameObject.h"
#include "game/app/AnalyticsManager.h"

namespace hh {

void SceneSender::Awake() {
    if (!analyticsManager) analyticsManager = AnalyticsManager::Instance.get();
    if (sceneName.empty()) sceneName = gameObject()->name;
    sceneName = AnalyticsManager::Normalize(sceneName);
}

void SceneSender::OnEnable() {
    if (!analyticsManager)
        analyticsManager = AnalyticsManager::Instance.get();  // made after this panel
    if (AnalyticsManager* a = analyticsManager.get(); a && !sceneName.empty())
        a->SceneChanged(sceneName);
}

}  // namespace hh
