/*
 * Moves a content object inside a view by writing its anchored position. Drags, wheel notches and
 * ScrollTo act on the shared velocity_ and glide_ state, and LateUpdate then advances a glide,
 * springs back or coasts, samples the drag's speed and reports the change. Edges are judged in the
 * view's local space: CalculateOffset gives the correction that would bring the content back to
 * its edge, zero when nothing is overstretched. Without content the moving methods do nothing.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/ReducedMotion.h"
#include "engine/math/Mathf.h"

namespace hh {

namespace {
// Turns an overshoot into a shown stretch of the same sign that grows ever more slowly and stays
// below viewSize: 100 past the edge of a view of 100 shows (1 - 1 / 1.55) * 100, about 35.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

Transform* ScrollRect::ViewTransform() {
    GameObject* v = viewport.get();
    return v ? &v->transform() : &transform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() {
    Rect r = ViewTransform()->rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// The content's box in the view's local space, taken over all four corners so that a scaled or
// turned content still gets an upright box. Without content it equals the view, so no offset
// arises.
ScrollRect::Bounds ScrollRect::ContentBounds() {
    GameObject* c = content.get();
    if (!c) return ViewBounds();
    Vec2 corners[4];
    c->transform().GetWorldCorners(corners);
    Affine2 toView = ViewTransform()->WorldMatrix().Inverse();
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 w : corners) {
        Vec2 p = toView.Apply(w);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled it, keeping its pivot.
    Bounds v = ViewBounds();
    Vec2 pivot = c->transform().pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float* mn = axis ? &b.min.y : &b.min.x;
        float* mx = axis ? &b.max.y : &b.max.x;
        float viewSize = axis ? v.size().y : v.size().x;
        // A content of 60 in a view of 100 with pivot.y 1 has 40 to spare: all of it goes below,
        // so the content rests against the top edge.
        float extra = viewSize - (*mx - *mn);
        if (extra > 0) {
            float pv = axis ? pivot.y : pivot.x;
            *mn -= extra * pv;
            *mx += extra * (1 - pv);
        }
    }
    return b;
}

// The correction for the content after a move by delta. ContentBounds makes the content at least
// as large as the view, so only one edge per axis can be open: view 0..100, content -50..150 and
// delta 70 give 20..220, hence -20. A locked axis stays 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
    Bounds v = ViewBounds(), c = ContentBounds();
    c.min += delta;
    c.max += delta;
    Vec2 offset{};
    if (horizontal) {
        if (c.min.x > v.min.x) offset.x = v.min.x - c.min.x;
        else if (c.max.x < v.max.x) offset.x = v.max.x - c.max.x;
    }
    if (vertical) {
        if (c.max.y < v.max.y) offset.y = v.max.y - c.max.y;
        else if (c.min.y > v.min.y) offset.y = v.min.y - c.min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    GameObject* c = content.get();
    if (!c) return;
    Vec2 cur = c->transform().anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->transform().setAnchoredPosition(p);
}

Vec2 ScrollRect::LocalPointer(Vec2 world) { return ViewTransform()->InverseTransformPoint(world); }

// Keeps the starting points, so OnDrag works from the total movement and the rubber effect does
// not add up from event to event.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    velocity_ = {};
    glide_ = -1;
    pointerStart_ = LocalPointer(e.position);
    contentStart_ = content->transform().anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    // Pointer moves are in the view's space; the content's anchored position is in
    // its parent's, which for a scroll view is the view itself (or scaled alike).
    Vec2 delta = LocalPointer(e.position) - pointerStart_;
    Vec2 position = contentStart_ + delta;
    // ContentBounds measures the content where it stands now, so the move is counted from the
    // current position, not from contentStart_.
    Vec2 offset = CalculateOffset(position - content->transform().anchoredPosition());
    position += offset;
    Bounds v = ViewBounds();
    // The offset points back inside. Adding it put the content on the edge; subtracting the damped
    // part lets it out again: 20 too far in a view of 100 shows about 10.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, v.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, v.size().y);
    SetContentAnchoredPosition(position);
}

// velocity_ keeps what LateUpdate sampled during the drag, which is what makes a flick coast.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content || dragging_) return;
    glide_ = -1;
    // Turned away from the player the wheel shows what lies above: the content goes down.
    Vec2 delta{e.scrollDelta.x, -e.scrollDelta.y};
    if (vertical && !horizontal && delta.y == 0)
        delta.y = -delta.x;  // a sideways wheel scrolls a list
    if (horizontal && !vertical && delta.x == 0) delta.x = delta.y;
    Vec2 start = content->transform().anchoredPosition();
    Vec2 position = start + delta * scrollSensitivity;
    Vec2 offset = CalculateOffset(position - start);
    Bounds v = ViewBounds();
    position += offset;
    if (offset.x != 0) position.x -= RubberDelta(offset.x, v.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, v.size().y);
    velocity_ = {};
    SetContentAnchoredPosition(position);
}

// Lets setNormalizedPosition work out the target by going there, reads it, then puts the content
// back to start the glide. glide_ is set after that call because the call clears it; seconds is
// above 0 here, so LateUpdate can divide by it.
void ScrollRect::ScrollTo(Vec2 normalized, float seconds) {
    GameObject* c = content.get();
    if (!c) return;
    Vec2 from = c->transform().anchoredPosition();
    setNormalizedPosition(normalized);
    if (seconds <= 0 || ReducedMotion::On()) return;
    glideTo_ = c->transform().anchoredPosition();
    glideFrom_ = from;
    c->transform().setAnchoredPosition(from);
    glide_ = 0;
    glideSeconds_ = seconds;
}

void ScrollRect::LateUpdate() {
    GameObject* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    if (glide_ >= 0) {
        // Capped so that k ends at exactly 0 and the content lands on glideTo_. Halfway through, k
        // is 0.5 and 0.875 of the way is done.
        glide_ = std::min(glideSeconds_, glide_ + dt);
        float k = 1 - glide_ / glideSeconds_;
        c->transform().setAnchoredPosition(
            Mathf::Lerp(glideFrom_, glideTo_, 1 - k * k * k));  // ease out
        if (glide_ >= glideSeconds_) glide_ = -1;
    }
    Vec2 offset = CalculateOffset({0, 0});
    if (!dragging_ && glide_ < 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->transform().anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis ? velocity_.y : velocity_.x;
            float& p = axis ? position.y : position.x;
            float off = axis ? offset.y : offset.x;
            if (off != 0) {
                float speed = v;
                p = Mathf::SmoothDamp(p, p + off, speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                v = speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.135, 1000 falls to 135.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        SetContentAnchoredPosition(position);
    }
    Vec2 now = c->transform().anchoredPosition();
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        // Blends towards the latest speed, by a fifth at a dt of 0.02. A finger held still feeds
        // in zeros, so a pause before release takes the force out of the flick.
        Vec2 newVelocity = (now - prevPosition_) / dt;
        velocity_ = Mathf::Lerp(velocity_, newVelocity, dt * 10);
    }
    if (!hasPrev_ || now != prevPosition_) {
        // The first pass only records the position. Comparing positions also reports moves made
        // from outside, and one made by a listener is seen on the next pass.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevPosition_ = now;
        hasPrev_ = true;
    }
}

Vec2 ScrollRect::normalizedPosition() {
    Bounds v = ViewBounds(), c = ContentBounds();
    Vec2 result{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float vs = axis ? v.size().y : v.size().x, cs = axis ? c.size().y : c.size().x;
        float vmin = axis ? v.min.y : v.min.x, cmin = axis ? c.min.y : c.min.x;
        float n = cs - vs <= 0.0001f ? (vmin > cmin ? 1.0f : 0.0f) : (vmin - cmin) / (cs - vs);
        (axis ? result.y : result.x) = n;
    }
    return result;
}

void ScrollRect::setNormalizedPosition(Vec2 value) {
    GameObject* c = content.get();
    if (!c) return;
    glide_ = -1;  // a position set outright ends a glide
    Bounds v = ViewBounds(), b = ContentBounds();
    Vec2 pos = c->transform().anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float vs = axis ? v.size().y : v.size().x, cs = axis ? b.size().y : b.size().x;
        float hidden = cs - vs;
        if (hidden <= 0) continue;
        float vmin = axis ? v.min.y : v.min.x, cmin = axis ? b.min.y : b.min.x;
        // With 100 hidden and a value of 0.25 the content's min belongs at -25; from -50 it moves
        // by +25. Values outside 0..1 are not clamped, and LateUpdate springs them back.
        float want = vmin - (axis ? value.y : value.x) * hidden;  // desired content min
        (axis ? pos.y : pos.x) += want - cmin;
    }
    SetContentAnchoredPosition(pos);
    velocity_ = {};
}

}  // namespace hh
