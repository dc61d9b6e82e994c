/*
 * Passes a boundary's contact with the pointer on to the wheel two levels above it; other
 * colliders are ignored.
 */
#include "game/economy/WheelBoundary.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "game/economy/SpinWheel.h"

namespace hh {

SpinWheel* WheelBoundary::FindWheel() const {
    GameObject* parent = gameObject()->parent();
    GameObject* wheel = parent ? parent->parent() : nullptr;
    return wheel ? wheel->GetComponent<SpinWheel>() : nullptr;
}

void WheelBoundary::Awake() { spinWheel = FindWheel(); }

void WheelBoundary::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->gameObject() || !other->gameObject()->CompareTag("chooser")) return;
    // Looked up anew on each contact, so a boundary moved to another wheel after Awake reports to
    // the current one.
    spinWheel = FindWheel();
    if (SpinWheel* wheel = spinWheel.get()) wheel->SeperatorReached(item);
}

}  // namespace hh
