/*
 * Schedules the object's destruction with the scene, reading the delay once, in Start.
 */
#include "engine/anim/AutoDestroy.h"

#include "engine/core/Scene.h"

namespace hh {

void AutoDestroy::Start() {
    if (Scene* s = scene()) s->Destroy(gameObject(), seconds);
}

}  // namespace hh
