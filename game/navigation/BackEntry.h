#pragma once
// On a panel with its close (or back) button: while the panel is shown the button
// stands in the back stack, so the back key closes the panel through it. Pressing the
// button or hiding the panel takes it out again.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace hh {

class BackManager;

class BackEntry : public Component {
public:
    Ref<Button> backButton;
    /// The manager there was when the panel first woke; none, and the BackEntry never acts.
    Ref<BackManager> backManager;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The button was pressed: its panel is closing.
    void Clicked();

private:
    void HookButton();
    int listener_ = 0;
};

}  // namespace hh
