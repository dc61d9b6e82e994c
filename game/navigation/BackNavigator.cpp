/*
 * Remembers the x of the press when a drag begins and compares it with the x at release; vertical
 * movement is ignored.
 */
#include "game/navigation/BackNavigator.h"

#include "game/feedback/SoundManager.h"

namespace hh {

void BackNavigator::OnBeginDrag(PointerEventData& data) { startX = data.pressPosition.x; }

void BackNavigator::OnEndDrag(PointerEventData& data) {
    if (data.position.x <= startX) return;
    if (SoundManager* s = SoundManager::Instance) s->SoundBack();
    if (Button* b = shortcutButton.get()) b->Press();
}

}  // namespace hh
