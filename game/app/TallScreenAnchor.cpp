/*
 * Copies the reference's anchored position once, in Start; with either rectangle missing, or on
 * other screens, nothing moves.
 */
#include "game/app/TallScreenAnchor.h"

#include "game/state/DeviceFacts.h"

namespace hh {

void TallScreenAnchor::Start() {
    GameObject* self = thisRect.get();
    GameObject* reference = overYRectTransform.get();
    if (DeviceFacts::isTallScreen() && self && reference)
        self->transform().setAnchoredPosition(reference->transform().anchoredPosition());
}

}  // namespace hh
