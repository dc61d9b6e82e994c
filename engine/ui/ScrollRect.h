#pragma once
// A scroll view: dragging moves the content inside the viewport; past the edges it
// stretches like rubber and springs back (elastic), and a flick keeps moving and
// slows down (inertia); a mouse wheel moves it by scrollSensitivity a notch, stretching
// past the edges the same way. normalizedPosition is 0..1 per axis (y: 1 = top).
// ScrollTo glides there instead (a page snapping into place); a finger stops the glide.
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace hh {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;  // defaults to this object
    bool horizontal = false;
    bool vertical = true;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 60;  // content units a wheel notch moves
    Event<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    bool isDragging() const { return dragging_; }
    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 value);
    /// Stops any movement (the content stays where it is).
    void StopMovement() {
        velocity_ = {};
        glide_ = -1;
    }
    /// Moves the content to a normalized position over `seconds`, easing out (at once with
    /// reduced motion or no time).
    void ScrollTo(Vec2 normalized, float seconds);
    bool isGliding() const { return glide_ >= 0; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Transform* ViewTransform();
    Bounds ViewBounds();
    Bounds ContentBounds();
    Vec2 CalculateOffset(Vec2 delta);
    void SetContentAnchoredPosition(Vec2 p);
    Vec2 LocalPointer(Vec2 world);

    bool dragging_ = false;
    Vec2 pointerStart_{}, contentStart_{}, velocity_{}, prevPosition_{};
    bool hasPrev_ = false;
    float glide_ = -1, glideSeconds_ = 0;  // time into a ScrollTo, -1 = none
    Vec2 glideFrom_{}, glideTo_{};
};

}  // namespace hh
