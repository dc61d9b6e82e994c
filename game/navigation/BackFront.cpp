/*
 * Keeps the panel in the manager's front list while it is enabled.
 */
#include "game/navigation/BackFront.h"

#include "game/navigation/BackManager.h"

namespace hh {

void BackFront::Awake() { backManager = BackManager::Instance.get(); }

void BackFront::OnEnable() {
    if (BackManager* m = backManager.get()) m->AddFront(gameObject());
}

void BackFront::OnDisable() {
    if (BackManager* m = backManager.get()) m->RemoveFront(gameObject());
}

void BackFront::OnDestroy() {
    // Must run before backManager is cleared; removing an absent panel does nothing.
    OnDisable();
    backManager = nullptr;
}

}  // namespace hh
