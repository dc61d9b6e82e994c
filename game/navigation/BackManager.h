#pragma once
// The one handler of the back key (Escape, the mouse's back button). It keeps a stack
// of the close buttons of the panels that are open, in the order they opened, and
// the back key presses the top one, so a panel closes through its own button exactly
// as a tap closes it. With the stack empty on the main menu it presses the exit
// button (which asks whether to leave); anywhere else an empty stack does nothing.
// While a panel stands in front of everything (`BackFront`), only a button inside it
// is pressed. The key is read after every Update, so a component that takes it for itself first
// (the keyboard play clearing a selection) uses it up before it comes here.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceHandle.h"
#include "engine/ui/Button.h"

namespace hh {

class SoundManager;

class BackManager : public Component {
public:
    static constexpr InstanceHandle<BackManager> Instance{};
    Ref<SoundManager> soundManager;
    /// While true the back key is ignored (a spinning wheel, a running video, a transition).
    bool isBackBlocked = false;
    /// The back stack; the last entry is the top. The same button may stand twice.
    std::vector<Ref<Button>> route;
    Ref<Button> exitGameButton;
    Ref<GameObject> menuObject;

    BackManager();
    ~BackManager() override;

    void LateUpdate() override;
    /// What the back key does: the top button of the stack is pressed (after the back
    /// sound), else on the main menu the exit button; the entry stays until its
    /// panel's BackEntry takes it out.
    void Back();
    void AddToRoute(Button* button);
    /// Takes out the first entry of `button`, if it stands in the stack.
    void RemoveFromRoute(const Button* button);
    /// Empties the stack: the main menu is where going back ends.
    void ClearAll();
    void AddFront(GameObject* panel);
    void RemoveFront(const GameObject* panel);

private:
    /// The back sound, then the button pressed as a tap presses it.
    void Press(Button* button);
    /// The newest entry of the stack that the back key may press now (null: none).
    Button* TopReachable();
    std::vector<Ref<GameObject>> fronts_;  // panels in front of everything, newest last
};

}  // namespace hh
