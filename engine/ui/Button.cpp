#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace hh {

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    held_ = over_ = true;
    popTime_ = -1;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    if (held_) popTime_ = 0;
    held_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Press();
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
    held_ = over_ = false;
    popTime_ = -1;
    if (pop && scale_ != 1) {
        scale_ = 1;
        transform().setLocalScale({1, 1, 1});
    }
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    g->tint = !IsInteractable() ? disabledColor : (held_ && over_) ? pressedColor : normalColor;
}

void Button::Update() {
    // A canvas group above may have changed since the last event (a popup opened or
    // closed over the button): the tint follows what the button is now.
    ApplyTint();
    if (!pop) return;
    float dt = Time::unscaledDeltaTime();
    float target = scale_;
    if (held_) {
        target = Mathf::MoveTowards(scale_, 0.92f, dt);  // down to 0.92 in 0.08 s
    } else if (popTime_ >= 0) {
        // Spring back: 0.92 -> 1.04 -> 1 over 0.25 s (ease out, then settle).
        popTime_ += dt;
        float t = popTime_ / 0.25f;
        if (t >= 1) {
            target = 1;
            popTime_ = -1;
        } else if (t < 0.55f) {
            float k = t / 0.55f;
            target = 0.92f + (1.04f - 0.92f) * (1 - (1 - k) * (1 - k));
        } else {
            float k = (t - 0.55f) / 0.45f;
            target = 1.04f + (1.0f - 1.04f) * k * k * (3 - 2 * k);
        }
    }
    if (target != scale_) {
        scale_ = target;
        transform().setLocalScale({scale_, scale_, 1});
    }
}

}  // namespace hh
