#pragma once
// On the main menu: each time it is shown the back stack empties and the banner
// shows at the top; each time it is hidden the banner moves back to the bottom.
#include "engine/core/Component.h"

namespace hh {

class AdsManager;
class BackManager;
class Maintainer;

class MenuTrigger : public Component {
public:
    Ref<Maintainer> maintainer;
    Ref<AdsManager> adsManager;
    Ref<BackManager> backManager;

    MenuTrigger();
    void OnEnable() override;
    void OnDisable() override;
    void CheckBannerPosition();
};

}  // namespace hh
