/*
 * Sets only the led view's vertical position from the leader's, keeping its horizontal one.
 */
#include "game/ui/ScrollParallax.h"

namespace hh {

void ScrollParallax::OnValueChanged(Vec2 value) {
    ScrollRect* led = scrollRect.get();
    if (!led) return;
    led->setNormalizedPosition({led->normalizedPosition().x, sensivity * value.y});
}

}  // namespace hh
