#pragma once
// A button: click handlers run in registration order; Press() runs them as a tap
// does. The pressed look tints the target graphic (its colour stays as set). The tint
// shows the state of the moment: pressed only while the finger is down on it, normal
// again once it leaves, the button is hidden or the group that held it back lets it go.
// What a touch feels like beyond the tint (the pop, the sound) hangs on its two
// feedback events, which only a player's finger raises, never a press in code.
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace hh {

class Image;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerExitHandler,
               public IPointerEnterHandler {
public:
    Event<> onClick;
    /// The finger went down on the interactable button (true) or came off it (false).
    Event<bool> onHeld;
    /// A player's tap clicks the button: told before the click handlers run, so that a
    /// handler hiding the button cannot silence it.
    Event<> onTapped;
    /// A player's tap on the button while it shows disabled (not interactable, nothing
    /// above holding it back): a dimmed control may still tell why it cannot act.
    Event<> onTappedDisabled;
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.88f, 0.88f, 0.88f, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.6f};

    /// Runs the click handlers in registration order, exactly as a tap does.
    void Press() { onClick.Invoke(); }
    /// Interactable here and not blocked by a canvas group above.
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerClick(PointerEventData&) override;
    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplyTint();
    bool held_ = false;  // finger down on the button
    bool over_ = false;  // finger over it
};

}  // namespace hh
