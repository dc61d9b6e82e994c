#pragma once
// The way a trigger area went from the last physics step to this one. Every transform
// from the scene root down to the area is kept apart as its local position, rotation
// and scale, and a point of the way blends each of them on its own: a child of a
// turning wheel goes round the arc, also through several sectors or more than half a
// turn in one frame, not along the chord between its two places. An area seen for the
// first time, or whose chain of parents changed, has no way behind it: it stands where
// it is.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/physics2d/Physics2D.h"

namespace hh {

class SweptPath {
public:
    /// The area where it is now, with no way behind it yet.
    explicit SweptPath(const Collider2D& area);
    /// The way from `before` (this area's path at the last step) to where it is now.
    void StartFrom(const SweptPath& before);
    /// The area at fraction `t` of the way: 0 where it was at the last step, 1 now.
    Physics2D::Pose At(float t) const;
    /// True when any transform of the chain changed since the last step.
    bool Moves() const;
    /// How far the area's centre went along its way (round an arc, not across it).
    float Length() const;
    /// The area's smallest width now, in world pixels (a box's thinner side, a circle's diameter).
    float Thinnest() const;
    /// True when the two areas went together: below the transforms their chains share, none
    /// of either moved, so they kept their places to each other all the way (two boundaries
    /// of one wheel) and cannot have met or parted on it.
    bool MovesWith(const SweptPath& other) const;
    /// True when `object` is the area's own object or one of its parents.
    bool Under(ObjectId object) const;

private:
    /// One transform of the chain, in its parent's space.
    struct Link {
        ObjectId object;
        Vec2 position;
        float rotation = 0;  // degrees, counter-clockwise, as set (not wrapped)
        Vec2 scale{1, 1};
    };
    static Link Blend(const Link& a, const Link& b, float t);
    /// Whether a link of the chain, from `first` on, changed since the last step.
    bool MovesFrom(size_t first) const;

    std::vector<Link> now_, before_;  // from the root down to the area's object
    Physics2D::Pose local_;           // the area in its object's own space
    Physics2D::Pose nowPose_;         // where it is now, the end of its way
    bool moving_ = false;             // some transform of the chain changed since the last step
    mutable float length_ = -1;       // Length(), once measured (each pair asks for it)
};

}  // namespace hh
