/*
 * Empties the manager's back stack whenever this component is enabled.
 */
#include "game/navigation/MenuTrigger.h"

#include "game/navigation/BackManager.h"

namespace hh {

void MenuTrigger::OnEnable() {
    if (BackManager* b = backManager.get()) b->ClearAll();
}

}  // namespace hh
