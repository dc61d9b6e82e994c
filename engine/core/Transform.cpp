/*
 * Works out an object's rectangle and matrices from its raw anchors, offsets, rotation and scale.
 * Setters write those fields and mark kept results stale; rect() and LocalMatrix() compute again
 * on the next read. The shared generation_ covers whatever can alter a rectangle anywhere, while a
 * plain move, turn or scaling drops just the object's own local matrix. World values are not kept:
 * each read walks up the parents.
 */
#include "engine/core/Transform.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace hh {

namespace {
const Transform* ParentOf(const GameObject* go) {
    GameObject* p = go->parent();
    return p ? &p->transform() : nullptr;
}
}  // namespace

Rect Transform::rect() const {
    // Kept generations start at 0 and generation_ at 1, so the first call computes. With a parent
    // 400 wide, anchors 0 to 1, size delta -20 and pivot 0.5, w is 380 and x is -190.
    if (keptGeneration_ == generation_) return keptRect_;
    Vec2 parentSize{0, 0};
    if (const Transform* p = ParentOf(owner_); p && p->isRect_) parentSize = p->size();
    float w = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    keptRect_ = {-pivot_.x * w, -pivot_.y * h, w, h};
    keptGeneration_ = generation_;
    return keptRect_;
}

void Transform::setIsRect(bool value) {
    isRect_ = value;
    ++generation_;
}

Vec2 Transform::AnchorReference() const {
    const Transform* p = ParentOf(owner_);
    if (!p || !p->isRect_) return {0, 0};
    Rect pr = p->rect();
    Vec2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + anchor.x * pr.width, pr.y + anchor.y * pr.height};
}

Vec3 Transform::localPosition() const {
    if (!isRect_) return localPosition_;
    Vec2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, localPosition_.z};
}

void Transform::setLocalPosition(Vec3 p) {
    if (isRect_) {
        // The inverse of localPosition(): the anchors' share is taken off, so reading the position
        // back gives p.
        anchoredPosition_ = Vec2{p.x, p.y} - AnchorReference();
        localPosition_.z = p.z;
    } else {
        localPosition_ = p;
    }
    Changed(false);
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    Changed(false);
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    Changed(false);
}

Affine2 Transform::LocalMatrix() const {
    if (keptLocalGeneration_ == generation_) return keptLocal_;
    Vec3 p = localPosition();
    keptLocal_ = Affine2::TRS({p.x, p.y}, localRotation_, {localScale_.x, localScale_.y});
    keptLocalGeneration_ = generation_;
    return keptLocal_;
}

Affine2 Transform::WorldMatrix() const {
    const Transform* p = ParentOf(owner_);
    return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::position() const {
    Affine2 m = WorldMatrix();
    return {m.tx, m.ty, localPosition_.z};
}

// Undoes the parent's world matrix for x and y; z goes in as it is, matching position(), which
// returns the local z.
void Transform::setPosition(Vec3 world) {
    const Transform* p = ParentOf(owner_);
    Vec2 local = p ? p->WorldMatrix().Inverse().Apply({world.x, world.y}) : Vec2{world.x, world.y};
    setLocalPosition({local.x, local.y, world.z});
}

float Transform::rotation() const {
    const Transform* p = ParentOf(owner_);
    return (p ? p->rotation() : 0.0f) + localRotation_;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = ParentOf(owner_);
    Vec3 ps = p ? p->lossyScale() : Vec3{1, 1, 1};
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

void Transform::setAnchorMin(Vec2 v) {
    anchorMin_ = v;
    Changed(true);
}
void Transform::setAnchorMax(Vec2 v) {
    anchorMax_ = v;
    Changed(true);
}
void Transform::setPivot(Vec2 v) {
    pivot_ = v;
    Changed(true);
}
void Transform::setAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    Changed(false);
}
void Transform::setSizeDelta(Vec2 v) {
    // An unchanged size must stop here: Changed(true) makes every kept rectangle stale and calls
    // the components.
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Changed(true);
}

void Transform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 parentSize{0, 0};
    if (const Transform* p = ParentOf(owner_); p && p->isRect_) parentSize = p->size();
    Vec2 sd = sizeDelta_;
    // Solves rect()'s width formula for the size delta: 300 wanted in a parent 400 wide with
    // anchors 0 to 1 gives -100.
    if (axis == 0) sd.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    setSizeDelta(sd);
}

// Sets the fields directly so that Changed runs once. With left 10 and right 30 in a parent 400
// wide, the width is 360 and the centre lies at -10, from -190 to 170.
void Transform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    anchoredPosition_ = {(left - right) / 2, (bottom - top) / 2};
    Changed(true);
}

void Transform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    Affine2 m = WorldMatrix();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

void Transform::Changed(bool sizeChanged) {
    // No generation is 0, so this forces a new local matrix. Children keep theirs, which are
    // relative to this object.
    keptLocalGeneration_ = 0;
    if (!sizeChanged) return;
    // Must come before the calls below, so that a component asking for its rectangle there gets
    // the new one.
    ++generation_;
    if (Scene* s = owner_->scene()) s->MarkLayoutDirty();
    for (auto& c : owner_->components()) c->OnRectTransformDimensionsChange();
}

}  // namespace hh
