#pragma once
// On the main menu: each time it is shown the back stack empties (the banner follows
// the menu through its `BannerRoom`).
#include "engine/core/Component.h"

namespace hh {

class BackManager;

class MenuTrigger : public Component {
public:
    Ref<BackManager> backManager;

    void OnEnable() override;
};

}  // namespace hh
