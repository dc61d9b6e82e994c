/*
 * Copies the reference's anchored position once, in Start, after Awake has stored the object that
 * is to move.
 */
#include "game/app/OverYPhoneRect.h"

#include "game/state/Global.h"

namespace hh {

void OverYPhoneRect::Start() {
    GameObject* self = thisRect.get();
    GameObject* reference = overYRectTransform.get();
    if (Global::isOverYPhone() && self && reference)
        self->transform().setAnchoredPosition(reference->transform().anchoredPosition());
}

}  // namespace hh
