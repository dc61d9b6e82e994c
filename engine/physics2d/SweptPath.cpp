/*
 * Keeps an area's chain of local transforms and rebuilds its world pose at a fraction of the way
 * since the last step. The constructor records the present chain; StartFrom then takes the earlier
 * one from the previous path. Until it has run, both lists are equal and the path stands still.
 * At, Length and MovesWith read these two lists, which match link by link.
 */
#include "engine/physics2d/SweptPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace hh {

namespace {
constexpr int lengthSamples = 16;       // a sixteenth of the way at most is measured as a chord
constexpr float thinnestFloor = 0.25f;  // world pixels: a zero-width area still advances the sweep
}  // namespace

SweptPath::SweptPath(const Collider2D& area) : local_(Physics2D::LocalPose(area)) {
    for (const GameObject* g = area.gameObject(); g; g = g->parent()) {
        const Transform& t = g->transform();
        Vec3 p = t.localPosition(), s = t.localScale();
        now_.push_back({g->Id(), {p.x, p.y}, t.localRotation(), {s.x, s.y}});
    }
    // The walk went from the area up to the root, but At multiplies parents first and MovesWith
    // compares from the root.
    std::reverse(now_.begin(), now_.end());
    before_ = now_;
    nowPose_ = Physics2D::Place(local_, area.transform().WorldMatrix());
}

void SweptPath::StartFrom(const SweptPath& before) {
    bool sameChain = before.now_.size() == now_.size() &&
                     std::equal(now_.begin(), now_.end(), before.now_.begin(),
                                [](const Link& a, const Link& b) { return a.object == b.object; });
    before_ = sameChain ? before.now_ : now_;
    moving_ = MovesFrom(0);
    // A length measured for an earlier way no longer holds, so Length has to measure again.
    length_ = -1;
}

SweptPath::Link SweptPath::Blend(const Link& a, const Link& b, float t) {
    // Angles are blended as they were set: from 350 to 370 degrees the middle is 360, and from 0
    // to 720 the area goes round twice.
    return {b.object, a.position + (b.position - a.position) * t,
            a.rotation + (b.rotation - a.rotation) * t, a.scale + (b.scale - a.scale) * t};
}

Physics2D::Pose SweptPath::At(float t) const {
    if (!moving_ || t >= 1) return nowPose_;
    Affine2 world;
    for (size_t i = 0; i < now_.size(); ++i) {
        Link l = Blend(before_[i], now_[i], t);
        world = world * Affine2::TRS(l.position, l.rotation, l.scale);
    }
    return Physics2D::Place(local_, world);
}

bool SweptPath::Moves() const { return moving_; }

bool SweptPath::MovesFrom(size_t first) const {
    for (size_t i = first; i < now_.size(); ++i) {
        const Link &a = before_[i], &b = now_[i];
        if (a.position != b.position || a.rotation != b.rotation || a.scale != b.scale) return true;
    }
    return false;
}

float SweptPath::Length() const {
    if (length_ >= 0) return length_;
    length_ = 0;
    if (!moving_) return 0;
    float length = 0;
    Vec2 last = At(0).center;
    // A half turn at radius 100 sums to about 313.7 this way; the true arc is 314.2.
    for (int i = 1; i <= lengthSamples; ++i) {
        Vec2 next = At(float(i) / lengthSamples).center;
        length += Vec2::Distance(last, next);
        last = next;
    }
    return length_ = length;
}

float SweptPath::Thinnest() const {
    Physics2D::Pose p = At(1);
    float thinnest = p.circle ? 2 * p.half.x : 2 * std::min(p.half.x, p.half.y);
    return std::max(thinnestFloor, thinnest);
}

bool SweptPath::MovesWith(const SweptPath& other) const {
    size_t shared = 0;
    while (shared < now_.size() && shared < other.now_.size() &&
           now_[shared].object == other.now_[shared].object)
        ++shared;
    // Motion of the shared links carries both areas alike and is left out; without a shared link,
    // both whole chains must have stood still.
    return !MovesFrom(shared) && !other.MovesFrom(shared);
}

bool SweptPath::Under(ObjectId object) const {
    return std::any_of(now_.begin(), now_.end(),
                       [object](const Link& l) { return l.object == object; });
}

}  // namespace hh
