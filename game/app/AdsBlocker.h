#pragma once
// On a panel over which no banner may show: while the panel is up the banner is
// hidden and may not come back; once it is down the banner returns, except over the
// main menu (whose own trigger brings it back).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hh {

class AdsManager;

class AdsBlocker : public Component {
public:
    Ref<AdsManager> adsManager;
    Ref<GameObject> menuObject;

    AdsBlocker();
    void OnEnable() override;
    void OnDisable() override;
    void CheckAgain();
};

}  // namespace hh
