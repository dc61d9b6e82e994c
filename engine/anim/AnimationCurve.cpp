/*
 * Blends keyframes with cubic Hermite interpolation and holds the first or last value outside
 * their time range. The builders differ only in the tangents they store, so Evaluate has no notion
 * of curve kind. Keys must be in ascending time; nothing here sorts them.
 */
#include "engine/anim/AnimationCurve.h"

namespace hh {

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The early returns leave t strictly before the last key, so the scan stops inside the vector.
    // Where two keys share a time, that exact time yields the earlier key's value and anything
    // later blends from the second, which makes a step.
    std::size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const Keyframe& k0 = keys[i - 1];
    const Keyframe& k1 = keys[i];
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    float u = (t - k0.time) / dt;
    float u2 = u * u, u3 = u2 * u;
    // Tangents are value per unit of time, while the blend runs on u from 0 to 1, hence the
    // scaling: slope 3 over a 2 second segment becomes 6.
    float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
    return (2 * u3 - 3 * u2 + 1) * k0.value + (u3 - 2 * u2 + u) * m0 + (u3 - u2) * m1 +
           (-2 * u3 + 3 * u2) * k1.value;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::EaseOut(float t0, float v0, float t1, float v1) {
    // Twice the average slope against a flat end reduces the cubic to 2u - u²: from 0 to 1,
    // halfway gives 0.75. EaseIn mirrors this as u², giving 0.25.
    float slope = t1 != t0 ? 2 * (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::EaseIn(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? 2 * (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Points(std::vector<std::pair<float, float>> points) {
    AnimationCurve c;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float in = 0, out = 0;
        // Both ends of a segment get that segment's own slope, which makes the cubic a straight
        // line. The outermost tangents stay 0 because Evaluate never reads them.
        if (i > 0)
            in =
                (points[i].second - points[i - 1].second) / (points[i].first - points[i - 1].first);
        if (i + 1 < points.size())
            out =
                (points[i + 1].second - points[i].second) / (points[i + 1].first - points[i].first);
        c.keys.push_back({points[i].first, points[i].second, in, out});
    }
    return c;
}

}  // namespace hh
