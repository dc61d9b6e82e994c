#pragma once
// On a panel during which the back key must do nothing (a spinning wheel, a running
// video, the screen transition). One switch, not a count: hiding any blocker lets the
// back key work again, even while another blocker is still shown.
#include "engine/core/Component.h"

namespace hh {

class BackManager;

class BackBlocker : public Component {
public:
    Ref<BackManager> backManager;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { backManager = nullptr; }
};

}  // namespace hh
