#pragma once
// Just as much 2D physics as the game needs: bodies with a mass and a world centre
// of mass, box and circle trigger areas that report entering and leaving each
// other. Areas are swept between frames along the way their transforms went (a
// turning wheel's areas round the arc, see SweptPath), so a fast one cannot jump over
// another: every entry and exit on the way is told, also several of one pair in one
// frame, in the order they happened.
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"

namespace hh {

class Scene;
class SweptPath;

class Rigidbody2D : public Component {
public:
    float mass = 1;
    Vec2 centerOfMass{};  // local
    Vec2 worldCenterOfMass() const;
};

class Collider2D : public Component {
public:
    Collider2D() { MarkKind(ComponentKind::collider2D); }
    bool isTrigger = true;
    Vec2 offset{};
    /// The body this area belongs to (on its object or a parent), or null.
    Rigidbody2D* attachedRigidbody() const {
        return gameObject()->GetComponentInParent<Rigidbody2D>();
    }
};

template <>
inline constexpr ComponentKind kindOf<Collider2D> = ComponentKind::collider2D;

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
    Physics2D();
    ~Physics2D();
    /// Finds the overlaps that began and ended since the last step, along the way the
    /// areas went, and tells both sides of each in the order they happened (after animations).
    void Step(Scene& scene);
    /// The areas at or under `root` were put where they are, not moved there (a wheel
    /// set back to its start): the next step takes them from there without a sweep.
    void Teleported(const GameObject& root);
    /// Do the two areas overlap where they are now?
    static bool Overlap(const Collider2D& a, const Collider2D& b);

    struct Pose {
        Vec2 center;
        Vec2 axisX{1, 0}, axisY{0, 1};  // unit axes
        Vec2 half;                      // half extents (box) or radius in x (circle)
        bool circle = false;
    };
    static Pose PoseOf(const Collider2D& c);
    /// The area in its object's own space (its offset, size or radius).
    static Pose LocalPose(const Collider2D& c);
    /// A pose in an object's own space carried into the world by the object's matrix.
    static Pose Place(const Pose& local, const Affine2& world);
    static bool Overlap(const Pose& a, const Pose& b);

private:
    /// One entry into or exit from an overlap, at fraction `t` of the frame's way.
    struct Crossing {
        float t;
        bool enter;
        size_t a, b;  // the two areas, indices of this step's list
    };
    /// Follows a pair of areas along their ways; adds each crossing and returns whether
    /// they overlap at the end.
    static bool SweepPair(const SweptPath& a, const SweptPath& b, bool touching, size_t ia,
                          size_t ib, std::vector<Crossing>& out);

    /// The enabled areas on active objects in tree order, gathered again when the
    /// scene's structure changes.
    std::vector<Collider2D*> Areas(Scene& scene);

    std::vector<Ref<Collider2D>> areas_;
    std::uint64_t areasVersion_ = 0;
    std::set<std::pair<uint64_t, uint64_t>> touching_;
    std::unordered_map<uint64_t, std::unique_ptr<SweptPath>>
        previous_;  // where each area was at the last step
};

}  // namespace hh
