/*
 * Pins the content by resetting its position each frame while `animating` is set; End, run by the
 * timer or on hiding, releases it.
 */
#include "game/ui/ScrollContentStabilizer.h"

#include "engine/core/GameObject.h"

namespace hh {

ScrollContentStabilizer::ScrollContentStabilizer() {
    RegisterMethod("End", [this] { End(); });
}

void ScrollContentStabilizer::Awake() {
    rect = gameObject();
    // The search starts at the parent, so a scroll view on the content itself is not taken.
    if (GameObject* parent = gameObject()->parent())
        scrollRect = parent->GetComponentInParent<ScrollRect>();
    defaultPos = transform().anchoredPosition();
}

void ScrollContentStabilizer::OnEnable() {
    transform().setAnchoredPosition(defaultPos);
    if (ScrollRect* s = scrollRect.get()) {
        s->StopMovement();
        s->setEnabled(false);
    }
    animating = true;
    // An End left from an earlier showing would cut this hold short.
    CancelInvoke();
    Invoke("End", holdSeconds);
}

void ScrollContentStabilizer::Update() {
    if (animating) transform().setAnchoredPosition(defaultPos);
}

void ScrollContentStabilizer::End() {
    animating = false;
    if (ScrollRect* s = scrollRect.get()) s->setEnabled(true);
}

void ScrollContentStabilizer::OnDisable() {
    End();
    CancelInvoke();
}

}  // namespace hh
