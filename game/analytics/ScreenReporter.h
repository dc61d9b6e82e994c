#pragma once
// Reports its screen panel to analytics each time the panel is shown. The screen's
// name is `sceneName` or, when that is left empty, the name of its object, normalised
// as analytics names are ("Market Page" is reported as scene_marketpage).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hh {

class AnalyticsManager;

class ScreenReporter : public Component {
public:
    std::string sceneName;
    Ref<AnalyticsManager> analyticsManager;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace hh
