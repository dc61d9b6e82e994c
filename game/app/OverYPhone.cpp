/*
 * Runs once, in Awake; an animation that is missing, has no clip or lacks an "_over" variant stays
 * unchanged.
 */
#include "game/app/OverYPhone.h"

#include "game/state/Global.h"

namespace hh {

void OverYPhone::Awake() {
    if (!Global::isOverYPhone()) return;
    for (auto& ref : anims) {
        Animation* a = ref.get();
        if (!a || !a->clip()) continue;
        if (ClipRef over = a->GetClip(a->clip()->name + "_over")) a->setClip(over);
    }
}

}  // namespace hh
