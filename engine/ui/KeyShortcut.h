#pragma once
// A key that presses a button, as a tap on it would, but only when a tap could: the
// button is shown and interactable and nothing lies over its middle (a popup's backdrop,
// the screen transition), so a shortcut never reaches past what the player sees.
#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"

namespace hh {

class KeyShortcut : public Component {
public:
    Key key = Key::None;
    Ref<Button> button;

    void Update() override;
    /// Would a tap at the button's middle reach it now?
    bool Reachable() const;
};

}  // namespace hh
