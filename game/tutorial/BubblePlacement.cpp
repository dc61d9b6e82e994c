#include "game/tutorial/BubblePlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"

namespace hh {

namespace {

/// Grows `bounds` to take in `r`; `any` tells whether `bounds` holds anything yet.
void TakeIn(Rect& bounds, bool& any, Rect r) {
    if (!any) {
        bounds = r;
        any = true;
        return;
    }
    float left = std::min(bounds.x, r.x), bottom = std::min(bounds.y, r.y);
    float right = std::max(bounds.x + bounds.width, r.x + r.width),
          top = std::max(bounds.y + bounds.height, r.y + r.height);
    bounds = {left, bottom, right - left, top - bottom};
}

void TakeInDrawn(const GameObject& object, Rect& bounds, bool& any) {
    if (!object.activeSelf()) return;
    Rect own = object.transform().rect();  // stretched objects have their size from the parent
    if (object.transform().isRect() && (own.width > 0 || own.height > 0))
        TakeIn(bounds, any, BubblePlacement::WorldRect(object));
    for (const auto& child : object.children()) TakeInDrawn(*child, bounds, any);
}

// Where two of the rectangles overlap each other, the shared area counts twice.
float Covered(Rect r, const std::vector<Rect>& rects) {
    float sum = 0;
    for (const Rect& o : rects) sum += BubblePlacement::Overlap(r, o);
    return sum;
}

}  // namespace

float BubblePlacement::Overlap(Rect a, Rect b) {
    float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Both sides are tested because two negative ones would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

Rect BubblePlacement::Grown(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

Rect BubblePlacement::Moved(Rect r, Vec2 by) { return {r.x + by.x, r.y + by.y, r.width, r.height}; }

Rect BubblePlacement::WorldRect(const GameObject& object) {
    Vec2 c[4];
    object.transform().GetWorldCorners(c);
    float left = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float bottom = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
          top = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {left, bottom, right - left, top - bottom};
}

Rect BubblePlacement::DrawnBounds(const GameObject& object) {
    Rect bounds{};
    bool any = false;
    TakeInDrawn(object, bounds, any);
    if (any) return bounds;
    Vec2 at = object.transform().position().xy();
    return {at.x, at.y, 0, 0};
}

Vec2 BubblePlacement::Fit(Rect extent, Vec2 wanted, Rect area, const std::vector<Rect>& keepClear,
                          const std::vector<Rect>& avoid) {
    // The centre's room: the bubble stays inside the area (centred in it where the area is the
    // smaller).
    auto range = [](float low, float high, float from, float size) {
        float a = low - from, b = high - (from + size);
        return a <= b ? std::pair{a, b} : std::pair{(a + b) / 2, (a + b) / 2};
    };
    auto [xLow, xHigh] = range(area.x, area.x + area.width, extent.x, extent.width);
    auto [yLow, yHigh] = range(area.y, area.y + area.height, extent.y, extent.height);
    const Vec2 at{std::clamp(wanted.x, xLow, xHigh), std::clamp(wanted.y, yLow, yHigh)};
    // Its anchor's column first, then either side and the middle; heights a small step apart.
    const float columns[] = {at.x, xLow, (xLow + xHigh) / 2, xHigh};
    const float step = std::max(1.0f, extent.height / 24);
    const int steps = int(std::ceil((yHigh - yLow) / step));
    Vec2 best = at;
    float bestClear = std::numeric_limits<float>::max(), bestAvoid = bestClear,
          bestDistance = bestClear;
    // Heights a step apart, and those flush against each thing to keep clear: a gap
    // hardly taller than the bubble lies between two steps.
    std::vector<float> heights = {at.y};
    for (int i = 0; i <= steps; ++i) heights.push_back(std::min(yLow + float(i) * step, yHigh));
    for (const Rect& r : keepClear)
        for (float y : {r.y + r.height - extent.y, r.y - extent.y - extent.height})
            if (y >= yLow && y <= yHigh) heights.push_back(y);
    for (float x : columns)
        for (float y : heights) {
            Vec2 c{x, y};
            Rect r = Moved(extent, c);
            // Slivers under a pixel are taken for none, so rounding does not outweigh distance.
            float clear = std::floor(Covered(r, keepClear)), away = std::floor(Covered(r, avoid));
            float distance = std::hypot(c.x - wanted.x, c.y - wanted.y);
            if (std::tie(clear, away, distance) >= std::tie(bestClear, bestAvoid, bestDistance))
                continue;
            best = c;
            bestClear = clear;
            bestAvoid = away;
            bestDistance = distance;
        }
    return best;
}

}  // namespace hh
