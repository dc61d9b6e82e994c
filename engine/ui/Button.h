#pragma once
// A button: click handlers run in registration order; Press() runs them as a tap
// does. The pressed look tints the target graphic (its colour stays as set) and,
// with pop on, scales to 0.92 and springs back past 1.04. The tint shows the state
// of the moment: pressed only while the finger is down on it, normal again once it
// leaves, the button is hidden or the group that held it back lets it go.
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
    bool interactable = true;
    bool pop = true;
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
    bool held_ = false;      // finger down on the button
    bool over_ = false;      // finger over it
    float popTime_ = -1;     // time since release for the spring-back, -1 = idle
    float scale_ = 1;
};

}  // namespace hh
