/*
 * Refits the panel whenever it is enabled, applying the fitter before the layout rebuild and
 * skipping references that are unset.
 */
#include "game/tutorial/HowToPlayTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutSystem.h"

namespace hh {

void HowToPlayTrigger::OnEnable() {
    if (ContentSizeFitter* f = csf.get()) {
        f->setEnabled(false);
        f->setEnabled(true);
        f->Apply();
    }
    if (GameObject* panel = rectTransform.get()) LayoutSystem::Rebuild(*panel);
}

}  // namespace hh
