/*
 * Takes the world rotation off the local one: with the parent at 30 degrees and local 0, local
 * becomes -30 and the whole 0.
 */
#include "game/economy/WheelUpright.h"

#include "engine/core/Transform.h"

namespace hh {

void WheelUpright::Straighten() {
    Transform& t = transform();
    if (float turned = t.rotation(); turned != 0) t.setLocalRotation(t.localRotation() - turned);
}

}  // namespace hh
