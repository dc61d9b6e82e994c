#include "game/economy/WheelSector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace hh {

void WheelSector::Populate(UiDrawContext& ctx) {
    if (segments < 1 || radius <= 0) return;
    Color c = DrawColor(ctx.alpha);
    const Color colors[4] = {c, c, c, c};
    const Vec2 uvs[4] = {};
    Vec2 centre = transform().rect().Center();
    auto at = [&](int i, float r) {
        float a = (-degrees / 2 + degrees * float(i) / float(segments)) * 3.14159265f /
                  180;  // from the top, counter-clockwise
        return ctx.world.Apply(centre + Vec2{-std::sin(a), std::cos(a)} * r);
    };
    // Four-cornered pieces from a small hole at the centre (under the hub) out to the rim: the
    // software renderer drops some triangles given as quads with a corner twice.
    float hole = std::min(innerRadius, radius / 2);
    for (int i = 0; i < segments; ++i) {
        const Vec2 corners[4] = {at(i, hole), at(i, radius), at(i + 1, radius), at(i + 1, hole)};
        ctx.list.AddQuad(0, corners, uvs, colors, ctx.clip);
    }
}

}  // namespace hh
