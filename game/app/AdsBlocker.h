#pragma once
// On a panel over which no banner may show: while the panel is up the banner is
// hidden and may not come back; once it is down the banner returns, over the main
// menu as well (at the top there).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hh {

class AdsManager;

class AdsBlocker : public Component {
public:
    Ref<AdsManager> adsManager;
    Ref<GameObject> menuObject;  // the main menu, where the banner returns at the top

    AdsBlocker();
    void OnEnable() override;
    void OnDisable() override;
    void CheckAgain();
};

}  // namespace hh
