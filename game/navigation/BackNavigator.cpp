/*
 * Remembers where a drag was pressed and, when it ends further right, goes back with the back
 * sound.
 */
#include "game/navigation/BackNavigator.h"

#include "game/app/Maintainer.h"
#include "game/feedback/SoundManager.h"
#include "game/navigation/NavigationRoute.h"

namespace hh {

void BackNavigator::Awake() {
    if (Maintainer* m = Maintainer::Instance) navigator = m->navigator;
}

void BackNavigator::OnBeginDrag(PointerEventData& data) { startX = data.pressPosition.x; }

void BackNavigator::OnEndDrag(PointerEventData& data) {
    // Equal positions count as no swipe, so 100 to 100 does nothing and 100 to 101 goes back.
    if (data.position.x <= startX) return;
    if (SoundManager* s = SoundManager::Instance) s->SoundBack();
    if (Button* b = shortcutButton.get()) b->Press();
    else if (NavigationRoute* n = navigator.get()) n->Back();
}

}  // namespace hh
