#pragma once
// Position, scale and z rotation of an object relative to its parent, and for UI
// objects the rectangle: anchors (fractions of the parent's rectangle), pivot,
// anchored position (pixel offset of the pivot from the anchors) and size delta.
// A rectangle's local position is derived from those, so setting a position on a
// UI object moves its anchored position.
#include <cstdint>

#include "engine/math/Vec.h"

namespace hh {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    GameObject* gameObject() const { return owner_; }

    // ---- local ----
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    /// Rotation about z in degrees (counter-clockwise).
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);

    // ---- world (screen pixels, origin at the centre, y up) ----
    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    Vec3 lossyScale() const;
    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    // ---- rectangle ----
    bool isRect() const { return isRect_; }
    void setIsRect(bool value);
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max) {
        setAnchorMin(min);
        setAnchorMax(max);
    }
    void setPivot(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    void setSizeDelta(Vec2 v);
    /// Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Stretches to fill the parent, with inset margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /// The rectangle in local space (pivot at the origin).
    Rect rect() const;
    /// The object was attached to a parent or detached from one (every kept
    /// rectangle is computed again).
    static void ParentChanged() { ++generation_; }
    Vec2 size() const {
        Rect r = rect();
        return {r.width, r.height};
    }
    /// The four corners in world space: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vec2 out[4]) const;

private:
    void Changed(bool sizeChanged);
    Vec2 AnchorReference() const;  // where the anchors put the pivot, in parent space

    GameObject* owner_;
    Vec3 localPosition_{};  // used when the object is not a rectangle, and for z
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    bool isRect_ = true;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{}, sizeDelta_{100, 100};
    // A rectangle is computed from its parent's, so each one costs the depth of the
    // tree; it is kept until a size, anchor, pivot, rect flag or parent anywhere changes.
    mutable Rect keptRect_{};
    mutable uint64_t keptGeneration_ = 0;
    // The local matrix (placed by the anchors in the parent's rectangle) is kept the
    // same way, and also until its own position, rotation or scale changes.
    mutable Affine2 keptLocal_{};
    mutable uint64_t keptLocalGeneration_ = 0;
    // Kept by the process, not a session: kept matrices compare against it, so it only
    // grows, and a new session must not hand out a number an older matrix still holds.
    static inline uint64_t generation_ = 1;
};

}  // namespace hh
