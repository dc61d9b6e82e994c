/*
 * Measures how far the window reaches past each side of the parent, in the parent's local space,
 * and stretches the object by those amounts when it is enabled or Fit is called.
 */
#include "engine/ui/FillScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace hh {

void FillScreen::Fit(Vec2 screen) {
    GameObject* parent = gameObject()->parent();
    if (!parent || screen.x <= 0 || screen.y <= 0) return;
    Transform& p = parent->transform();
    Vec2 low = p.InverseTransformPoint({-screen.x / 2, -screen.y / 2});
    Vec2 high = p.InverseTransformPoint({screen.x / 2, screen.y / 2});
    Rect r = p.rect();
    // Each inset is zero or negative, so the object never ends up smaller than its parent. A
    // parent from -400 to 400 in a window from -500 to 500 gives left = right = -100 and a width
    // delta of 200.
    float left = std::min(0.0f, std::min(low.x, high.x) - r.x);
    float right = std::min(0.0f, r.x + r.width - std::max(low.x, high.x));
    float bottom = std::min(0.0f, std::min(low.y, high.y) - r.y);
    float top = std::min(0.0f, r.y + r.height - std::max(low.y, high.y));
    Transform& t = transform();
    Vec2 size{-(left + right), -(bottom + top)};
    Vec2 position{(left - right) / 2, (bottom - top) / 2};
    auto near = [](Vec2 a, Vec2 b) {
        return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
    };
    if (t.anchorMin() == Vec2{0, 0} && t.anchorMax() == Vec2{1, 1} && near(t.sizeDelta(), size) &&
        near(t.anchoredPosition(), position))
        return;
    t.Stretch(left, bottom, right, top);
}

void FillScreen::OnEnable() {
    if (Scene* s = scene()) Fit(s->screenSize());
}

}  // namespace hh
