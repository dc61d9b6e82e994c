#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Scene.h"

namespace hh {

namespace {
uint64_t Key(ObjectId id) { return uint64_t(id.index) << 32 | id.generation; }

float Project(const Physics2D::Pose& p, Vec2 axis) {
    if (p.circle) return p.half.x;
    return p.half.x * std::fabs(Vec2::Dot(p.axisX, axis)) + p.half.y * std::fabs(Vec2::Dot(p.axisY, axis));
}

Physics2D::Pose Blend(const Physics2D::Pose& a, const Physics2D::Pose& b, float t) {
    Physics2D::Pose p = b;
    p.center = a.center + (b.center - a.center) * t;
    p.half = a.half + (b.half - a.half) * t;
    // Axes blend and renormalise (rotation between frames is small in practice).
    Vec2 x = a.axisX + (b.axisX - a.axisX) * t;
    float len = x.Length();
    if (len > 1e-6f) {
        p.axisX = x / len;
        p.axisY = {-p.axisX.y, p.axisX.x};
    }
    return p;
}
}  // namespace

Vec2 Rigidbody2D::worldCenterOfMass() const { return transform().TransformPoint(centerOfMass); }

Physics2D::Pose Physics2D::PoseOf(const Collider2D& c) {
    const Transform& t = c.transform();
    Affine2 m = t.WorldMatrix();
    Pose p;
    p.center = m.Apply(c.offset);
    Vec2 ax = m.ApplyVector({1, 0}), ay = m.ApplyVector({0, 1});
    float sx = ax.Length(), sy = ay.Length();
    p.axisX = sx > 0 ? ax / sx : Vec2{1, 0};
    p.axisY = sy > 0 ? ay / sy : Vec2{0, 1};
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        p.circle = true;
        p.half = {circle->radius * std::max(sx, sy), 0};
    } else if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        p.half = {box->size.x * sx / 2, box->size.y * sy / 2};
    }
    return p;
}

bool Physics2D::Overlap(const Pose& a, const Pose& b) {
    Vec2 d = b.center - a.center;
    if (a.circle && b.circle) return d.Length() <= a.half.x + b.half.x;
    if (a.circle || b.circle) {
        const Pose& box = a.circle ? b : a;
        const Pose& circle = a.circle ? a : b;
        Vec2 rel = circle.center - box.center;
        float lx = std::clamp(Vec2::Dot(rel, box.axisX), -box.half.x, box.half.x);
        float ly = std::clamp(Vec2::Dot(rel, box.axisY), -box.half.y, box.half.y);
        Vec2 closest = box.center + box.axisX * lx + box.axisY * ly;
        return Vec2::Distance(closest, circle.center) <= circle.half.x;
    }
    for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::fabs(Vec2::Dot(d, axis)) > Project(a, axis) + Project(b, axis)) return false;
    return true;
}

bool Physics2D::Overlap(const Collider2D& a, const Collider2D& b) { return Overlap(PoseOf(a), PoseOf(b)); }

void Physics2D::Step(Scene& scene) {
    std::vector<Collider2D*> all;
    scene.FindObjectsOfType(all);
    std::erase_if(all, [](Collider2D* c) { return !c->isActiveAndEnabled(); });
    if (all.empty() && touching_.empty()) return;

    std::vector<Pose> now(all.size()), before(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        now[i] = PoseOf(*all[i]);
        before[i] = now[i];
        for (auto& [id, pose] : previous_)
            if (id == all[i]->Id()) before[i] = pose;
    }
    std::set<std::pair<uint64_t, uint64_t>> touchingNow;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> entered;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (!all[i]->isTrigger && !all[j]->isTrigger) continue;
            if (all[i]->gameObject() == all[j]->gameObject()) continue;
            // Sweep: test poses between last frame and this one, finer for fast areas.
            float travel = std::max(Vec2::Distance(before[i].center, now[i].center),
                                    Vec2::Distance(before[j].center, now[j].center));
            float smallest = std::max(1.0f, std::min({now[i].half.x, now[j].half.x, now[i].circle ? now[i].half.x : now[i].half.y,
                                                     now[j].circle ? now[j].half.x : now[j].half.y}));
            int steps = std::clamp(int(std::ceil(travel / smallest)), 1, 64);
            uint64_t ki = Key(all[i]->Id()), kj = Key(all[j]->Id());
            std::pair<uint64_t, uint64_t> key{std::min(ki, kj), std::max(ki, kj)};
            bool wasTouching = touching_.count(key) > 0;
            bool overlapNow = Overlap(now[i], now[j]);
            bool hit = overlapNow;
            for (int s = 1; s < steps && !hit && !wasTouching; ++s) {
                float t = float(s) / float(steps);
                hit = Overlap(Blend(before[i], now[i], t), Blend(before[j], now[j], t));
            }
            if (overlapNow) touchingNow.insert(key);
            if (hit && !wasTouching) entered.emplace_back(all[i], all[j]);
        }
    // Leaving: pairs touching before and not now (or whose areas are gone).
    std::vector<std::pair<uint64_t, uint64_t>> left;
    for (auto& k : touching_)
        if (!touchingNow.count(k)) left.push_back(k);
    touching_ = std::move(touchingNow);
    previous_.clear();
    for (size_t i = 0; i < all.size(); ++i) previous_.emplace_back(all[i]->Id(), now[i]);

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
    for (auto& [a, b] : entered) {
        if (a && b) tell(a.get(), b.get(), true);
        if (a && b) tell(b.get(), a.get(), true);
    }
    for (auto& k : left) {
        Collider2D *a = nullptr, *b = nullptr;
        for (Collider2D* c : all) {
            if (Key(c->Id()) == k.first) a = c;
            if (Key(c->Id()) == k.second) b = c;
        }
        if (a && b) {
            tell(a, b, false);
            tell(b, a, false);
        }
    }
}

}  // namespace hh
