#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/SweptPath.h"

namespace hh {

namespace {
// Index and generation both go into the key, so ids that share an index but differ in generation
// stay apart in the maps.
uint64_t Key(ObjectId id) { return uint64_t(id.index) << 32 | id.generation; }

float Project(const Physics2D::Pose& p, Vec2 axis) {
    if (p.circle) return p.half.x;
    return p.half.x * std::fabs(Vec2::Dot(p.axisX, axis)) +
           p.half.y * std::fabs(Vec2::Dot(p.axisY, axis));
}

constexpr int maxSweepSteps =
    4096;                        // a frame's way in steps no longer than the thinner area of a pair
constexpr int refinements = 12;  // halvings that place a crossing inside its step
}  // namespace

Physics2D::Physics2D() = default;
Physics2D::~Physics2D() = default;

Vec2 Rigidbody2D::worldCenterOfMass() const { return transform().TransformPoint(centerOfMass); }

Physics2D::Pose Physics2D::LocalPose(const Collider2D& c) {
    Pose p;
    p.center = c.offset;
    // A collider that is neither circle nor box keeps zero extents and so acts as a point at its
    // offset.
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        p.circle = true;
        p.half = {circle->radius, 0};
    } else if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        p.half = box->size / 2;
    }
    return p;
}

Physics2D::Pose Physics2D::Place(const Pose& local, const Affine2& world) {
    Pose p = local;
    p.center = world.Apply(local.center);
    Vec2 ax = world.ApplyVector({1, 0}), ay = world.ApplyVector({0, 1});
    float sx = ax.Length(), sy = ay.Length();
    p.axisX = sx > 0 ? ax / sx : Vec2{1, 0};
    p.axisY = sy > 0 ? ay / sy : Vec2{0, 1};
    p.half = local.circle ? Vec2{local.half.x * std::max(sx, sy), 0}
                          : Vec2{local.half.x * sx, local.half.y * sy};
    return p;
}

Physics2D::Pose Physics2D::PoseOf(const Collider2D& c) {
    return Place(LocalPose(c), c.transform().WorldMatrix());
}

bool Physics2D::Overlap(const Pose& a, const Pose& b) {
    Vec2 d = b.center - a.center;
    if (a.circle && b.circle) return d.Length() <= a.half.x + b.half.x;
    if (a.circle || b.circle) {
        const Pose& box = a.circle ? b : a;
        const Pose& circle = a.circle ? a : b;
        Vec2 rel = circle.center - box.center;
        // Clamping the circle's centre in the box's own axes gives the nearest point of the box. A
        // centre inside the box is its own nearest point, at distance 0.
        float lx = std::clamp(Vec2::Dot(rel, box.axisX), -box.half.x, box.half.x);
        float ly = std::clamp(Vec2::Dot(rel, box.axisY), -box.half.y, box.half.y);
        Vec2 closest = box.center + box.axisX * lx + box.axisY * ly;
        return Vec2::Distance(closest, circle.center) <= circle.half.x;
    }
    // Two boxes are apart if their shadows leave a gap on one of these axes. Shadows that just
    // meet count as overlapping, as in the circle cases.
    for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::fabs(Vec2::Dot(d, axis)) > Project(a, axis) + Project(b, axis)) return false;
    return true;
}

bool Physics2D::Overlap(const Collider2D& a, const Collider2D& b) {
    return Overlap(PoseOf(a), PoseOf(b));
}

void Physics2D::Teleported(const GameObject& root) {
    // Forgets the old paths but not touching_, so a pair that the jump pulls apart can still get
    // its exit at the next step.
    std::erase_if(previous_, [&root](const auto& entry) { return entry.second->Under(root.Id()); });
}

bool Physics2D::SweepPair(const SweptPath& a, const SweptPath& b, bool touching, size_t ia,
                          size_t ib, std::vector<Crossing>& out) {
    // Areas that went together kept their places to each other: only where they are now counts.
    int steps = 1;
    if (!a.MovesWith(b)) {
        float travel = std::max(a.Length(), b.Length());
        float stride = std::min(a.Thinnest(), b.Thinnest());
        steps = std::clamp(int(std::ceil(travel / stride)), 1, maxSweepSteps);
    }
    auto overlapAt = [&](float t) { return Overlap(a.At(t), b.At(t)); };
    bool inside = touching;
    float last = 0;
    for (int s = 1; s <= steps; ++s) {
        float t = s == steps ? 1.0f : float(s) / float(steps);
        if (overlapAt(t) != inside) {
            // The change lies between the last step and this one: halve towards it.
            float lo = last, hi = t;
            for (int r = 0; r < refinements; ++r) {
                float mid = (lo + hi) / 2;
                (overlapAt(mid) == inside ? lo : hi) = mid;
            }
            inside = !inside;
            out.push_back({hi, inside, ia, ib});
        }
        last = t;
    }
    return inside;
}

std::vector<Collider2D*> Physics2D::Areas(Scene& scene) {
    std::vector<Collider2D*> all;
    if (areasVersion_ != scene.structureVersion()) {
        areasVersion_ = scene.structureVersion();
        scene.FindObjectsOfType(all);
        std::erase_if(all, [](Collider2D* c) { return !c->isActiveAndEnabled(); });
        areas_.assign(all.begin(), all.end());
        return all;
    }
    // The stored list is filtered again on each call, which also leaves out areas disabled since
    // it was gathered.
    for (auto& ref : areas_)  // a handler may have destroyed an area since
        if (Collider2D* c = ref.get(); c && c->isActiveAndEnabled()) all.push_back(c);
    return all;
}

void Physics2D::Step(Scene& scene) {
    std::vector<Collider2D*> all = Areas(scene);
    if (all.empty() && touching_.empty() && previous_.empty()) return;

    std::vector<std::unique_ptr<SweptPath>> paths;
    for (Collider2D* c : all) {
        paths.push_back(std::make_unique<SweptPath>(*c));
        if (auto it = previous_.find(Key(c->Id())); it != previous_.end())
            paths.back()->StartFrom(*it->second);
    }
    // Pairs that no longer both exist leave without a word; the rest are followed along their ways.
    std::set<std::pair<uint64_t, uint64_t>> touchingNow;
    std::vector<Crossing> crossings;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (!all[i]->isTrigger && !all[j]->isTrigger) continue;
            if (all[i]->gameObject() == all[j]->gameObject()) continue;
            uint64_t ki = Key(all[i]->Id()), kj = Key(all[j]->Id());
            std::pair<uint64_t, uint64_t> key{std::min(ki, kj), std::max(ki, kj)};
            if (SweepPair(*paths[i], *paths[j], touching_.count(key) > 0, i, j, crossings))
                touchingNow.insert(key);
        }
    touching_ = std::move(touchingNow);
    previous_.clear();
    for (size_t i = 0; i < all.size(); ++i) previous_[Key(all[i]->Id())] = std::move(paths[i]);

    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing& x, const Crossing& y) { return x.t < y.t; });
    std::vector<Ref<Collider2D>> areas(all.begin(),
                                       all.end());  // a handler may destroy or disable an area
    auto tell = [](Collider2D* self, Collider2D* other, bool enter) {
        std::vector<Ref<Component>> comps;
        for (auto& c : self->gameObject()->components()) comps.emplace_back(c.get());
        for (auto& r : comps)
            if (Component* c = r.get(); c && c->isActiveAndEnabled()) {
                GuardedCall(c->name(), "trigger handler", [&] {
                    enter ? c->OnTriggerEnter2D(other) : c->OnTriggerExit2D(other);
                });
            }
    };
    for (const Crossing& x : crossings) {
        if (areas[x.a] && areas[x.b]) tell(areas[x.a].get(), areas[x.b].get(), x.enter);
        if (areas[x.a] && areas[x.b]) tell(areas[x.b].get(), areas[x.a].get(), x.enter);
    }
}

}  // namespace hh
