#pragma once
// Just as much 2D physics as the game needs: bodies with a mass and a world centre
// of mass, box and circle trigger areas that report entering and leaving each
// other. Areas are swept between frames, so a fast one cannot jump over another.
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"

namespace hh {

class Scene;

class Rigidbody2D : public Component {
public:
    float mass = 1;
    Vec2 centerOfMass{};  // local
    Vec2 worldCenterOfMass() const;
};

class Collider2D : public Component {
public:
    bool isTrigger = true;
    Vec2 offset{};
    /// The body this area belongs to (on its object or a parent), or null.
    Rigidbody2D* attachedRigidbody() const { return gameObject()->GetComponentInParent<Rigidbody2D>(); }
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{100, 100};
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 50;
};

class Physics2D {
public:
    /// Finds new and ended overlaps and tells both sides (after animations).
    void Step(Scene& scene);
    /// Do the two areas overlap where they are now?
    static bool Overlap(const Collider2D& a, const Collider2D& b);

    struct Pose {
        Vec2 center;
        Vec2 axisX, axisY;  // unit axes
        Vec2 half;          // half extents (box) or radius in x (circle)
        bool circle = false;
    };
    static Pose PoseOf(const Collider2D& c);
    static bool Overlap(const Pose& a, const Pose& b);

private:
    std::set<std::pair<uint64_t, uint64_t>> touching_;
    std::vector<std::pair<ObjectId, Pose>> previous_;
};

}  // namespace hh
