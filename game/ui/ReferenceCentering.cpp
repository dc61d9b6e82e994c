/*
 * Places the element once, at start, keeping its y; whole-number halving drops a half pixel, and
 * without a reference nothing moves.
 */
#include "game/ui/ReferenceCentering.h"

#include "engine/core/GameObject.h"

namespace hh {

void ReferenceCentering::Start() {
    GameObject* reference = canvas.get();
    if (!reference) return;
    int width = int(reference->transform().rect().width);
    transform().setAnchoredPosition(
        {float((width - elementWidth) / 2), transform().anchoredPosition().y});
}

}  // namespace hh
