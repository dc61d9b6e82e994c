#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace hh {

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    held_ = over_ = true;
    ApplyTint();
    onHeld.Invoke(true);
}

void Button::OnPointerUp(PointerEventData&) {
    bool wasHeld = held_;
    held_ = false;
    ApplyTint();
    if (wasHeld) onHeld.Invoke(false);
}

void Button::OnPointerClick(PointerEventData&) {
    if (!interactable && GroupsAllowInteraction(gameObject())) onTappedDisabled.Invoke();
    if (!IsInteractable()) return;
    onTapped.Invoke();
    Press();
}

void Button::OnPointerEnter(PointerEventData&) {
    over_ = true;
    ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
    over_ = false;
    ApplyTint();
}

void Button::OnDisable() {
    bool wasHeld = held_;
    held_ = over_ = false;
    ApplyTint();
    if (wasHeld) onHeld.Invoke(false);
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    g->tint = !IsInteractable() ? disabledColor : (held_ && over_) ? pressedColor : normalColor;
}

// A canvas group above may have changed since the last event (a popup opened or
// closed over the button): the tint follows what the button is now.
void Button::Update() { ApplyTint(); }

}  // namespace hh
