/*
 * Raises a flag on the back manager while enabled and lowers it when disabled, through a reference
 * taken at waking.
 */
#include "game/navigation/BackBlocker.h"

#include "game/navigation/BackManager.h"

namespace hh {

void BackBlocker::Awake() { backManager = BackManager::Instance.get(); }

void BackBlocker::OnEnable() {
    if (BackManager* m = backManager.get()) m->isBackBlocked = true;
}

void BackBlocker::OnDisable() {
    if (BackManager* m = backManager.get()) m->isBackBlocked = false;
}

}  // namespace hh
