/*
 * Keeps the extra height already applied in spread_ and moves each part only by the change in its
 * group's share, so an unchanged height costs nothing.
 */
#include "game/ui/TallScreenSpread.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2D.h"
#include "game/state/DeviceFacts.h"

namespace hh {

int TallScreenSpread::Groups() const {
    int groups = 0;
    for (const Part& p : parts) groups = std::max(groups, p.group + 1);
    return groups;
}

// Three groups and 80 extra give moves of 20, 40 and 60, with 20 left below; without parts the
// divisor is still 1.
float TallScreenSpread::ShareOf(int group, float extra) const {
    return extra * float(group + 1) / float(Groups() + 1);
}

void TallScreenSpread::LateUpdate() {
    // A tall phone's notch has taken its part of the height already.
    float above = DeviceFacts::isTallScreen() ? DeviceFacts::notchInset : 0;
    // Held at 0 or more: a canvas that shrinks below the reference takes back earlier moves but
    // pulls nothing higher.
    float extra = std::max(0.0f, transform().rect().height - referenceHeight - above);
    if (extra == spread_) return;
    for (const Part& p : parts) {
        GameObject* g = p.object.get();
        if (!g) continue;
        Transform& t = g->transform();
        float move = ShareOf(p.group, extra) - ShareOf(p.group, spread_);
        t.setAnchoredPosition(t.anchoredPosition() - Vec2{0, move});
    }
    spread_ = extra;
    if (Scene* s = scene()) s->physics().Teleported(*gameObject());
}

}  // namespace hh
