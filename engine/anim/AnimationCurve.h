#pragma once
// Keyframed curve with Hermite tangents, evaluated the way engines do; helpers make
// linear and eased curves.
#include <cstddef>
#include <utility>
#include <vector>

namespace hh {

struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}
    float Evaluate(float time) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// Fast start, slow end.
    static AnimationCurve EaseOut(float t0, float v0, float t1, float v1);
    /// Slow start, fast end.
    static AnimationCurve EaseIn(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }
    /// A curve through the points with linear segments.
    static AnimationCurve Points(std::vector<std::pair<float, float>> points);
};

}  // namespace hh
