/*
 * Computes how far a point lies from the edge of basic shapes and joins such distances into icons.
 * Union and Subtract merge and cut shapes, and taking a number off a distance grows the shape by
 * that much. The icon functions keep no state; the constants at the end hold pointers to them,
 * through which IconDistance calls them.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace hh::Shapes {

namespace {
float StarShape(Vec2 p, float r) {
    Vec2 v[10];
    for (int i = 0; i < 10; ++i) {
        float a = 3.14159265f / 2 + i * 3.14159265f / 5;
        float rr = i % 2 ? r * 0.45f : r;
        v[i] = {std::cos(a) * rr, std::sin(a) * rr};
    }
    return Polygon(p, v, 10);
}
}  // namespace

float Line(Vec2 p, Vec2 a, Vec2 b, float w) { return Segment(p, a, b) - w / 2; }
// The absolute value makes the circle's edge the middle of the band: for r 0.42 and w 0.2, a point
// at 0.5 gives 0.08 - 0.1 = -0.02, inside.
float Ring(Vec2 p, float r, float w) { return std::fabs(Circle(p, r)) - w / 2; }
float Polyline(Vec2 p, const Vec2* v, int n, float w) {
    float d = 1e9f;
    for (int i = 0; i + 1 < n; ++i) d = Union(d, Line(p, v[i], v[i + 1], w));
    return d;
}
Vec2 Rotate(Vec2 p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

float RoundedBox(Vec2 p, Vec2 h, float r) {
    // Distances are taken to the box shrunk by r, and r comes off at the end. With h (10, 10) and
    // r 2, the point (10, 0) gives q (2, -8) and the result 0, on the edge.
    Vec2 q{std::fabs(p.x) - h.x + r, std::fabs(p.y) - h.y + r};
    float outside = Vec2{std::max(q.x, 0.0f), std::max(q.y, 0.0f)}.Length();
    return outside + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Hexagon(Vec2 p, float r, float rounding) {
    // Shrunk here and grown back by the last subtraction, which rounds the corners but leaves the
    // flat edges at the given radius.
    r -= rounding;
    const float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
    // Fold the point onto the flat top edge (y = r), then measure to that edge.
    Vec2 q{std::fabs(p.x), std::fabs(p.y)};
    // A point nearer the slanted edge is mirrored to the top one: with r 10 and no rounding, (10,
    // 0) goes to (-5, 8.66) and comes out 1.34 inside.
    float d = 2.0f * std::min(kx * q.x + ky * q.y, 0.0f);
    q = {q.x - d * kx, q.y - d * ky};
    q = {q.x - std::clamp(q.x, -kz * r, kz * r), q.y - r};
    return q.Length() * (q.y < 0 ? -1.0f : 1.0f) - rounding;
}

float Circle(Vec2 p, float r) { return p.Length() - r; }

float Segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    // The lower limit keeps a segment of no length from dividing by zero; it then acts as the
    // point a.
    float h = std::clamp(Vec2::Dot(pa, ba) / std::max(Vec2::Dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return (pa - ba * h).Length();
}

float Polygon(Vec2 p, const Vec2* v, int n) {
    float d = Vec2::Dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // Neighbouring corners must differ, the last and first included, as each edge is divided by
    // its squared length.
    for (int i = 0, j = n - 1; i < n; j = i, i++) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * std::clamp(Vec2::Dot(w, e) / Vec2::Dot(e, e), 0.0f, 1.0f);
        d = std::min(d, Vec2::Dot(b, b));
        // The sign flips at each edge crossed on one side of the point. An edge's lower end counts
        // as level with the point and its upper end does not, so a corner shared by two edges is
        // not counted twice. Either winding works.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// The runtime's own icons.
namespace icons {

float Back(Vec2 p, float w) {
    Vec2 v[] = {{0.25f, 0.6f}, {-0.35f, 0}, {0.25f, -0.6f}};
    return Polyline(p, v, 3, w);
}

float Close(Vec2 p, float w) {
    return Union(Line(p, {-0.5f, -0.5f}, {0.5f, 0.5f}, w),
                 Line(p, {-0.5f, 0.5f}, {0.5f, -0.5f}, w));
}

float Check(Vec2 p, float w) {
    Vec2 v[] = {{-0.6f, 0}, {-0.15f, -0.45f}, {0.6f, 0.4f}};
    return Polyline(p, v, 3, w);
}

float Play(Vec2 p, float w) {
    Vec2 v[] = {{-0.35f, 0.6f}, {-0.35f, -0.6f}, {0.6f, 0}};
    // Taking off part of the stroke swells the triangle and rounds its corners.
    return Polygon(p, v, 3) - w * 0.3f;
}

float Star(Vec2 p, float w) { return StarShape(p, 0.8f) - w * 0.2f; }

float Gear(Vec2 p, float w) {
    float d = Ring(p, 0.42f, w * 1.6f);
    for (int i = 0; i < 8; ++i) {
        // The point is turned backwards, which puts tooth i at i times 45 degrees
        // counter-clockwise from the top.
        Vec2 q = Rotate(p, -i * 3.14159265f / 4);
        d = Union(d, RoundedBox(q - Vec2{0, 0.62f}, {0.12f, 0.14f}, 0.04f));
    }
    return d;
}

float Map(Vec2 p, float /*stroke*/) {
    float pin = Union(Circle(p - Vec2{0, 0.2f}, 0.45f), [&] {
        Vec2 v[] = {{-0.39f, -0.02f}, {0.39f, -0.02f}, {0, -0.75f}};
        return Polygon(p, v, 3);
    }());
    return Subtract(pin, Circle(p - Vec2{0, 0.2f}, 0.18f));
}

float Cart(Vec2 p, float w) {
    Vec2 v[] = {{-0.8f, 0.55f}, {-0.55f, 0.55f}, {-0.35f, -0.25f},
                {0.5f, -0.25f}, {0.65f, 0.3f},   {-0.48f, 0.3f}};
    return Union(Polyline(p, v, 6, w), Union(Circle(p - Vec2{-0.28f, -0.55f}, 0.13f),
                                             Circle(p - Vec2{0.42f, -0.55f}, 0.13f)));
}

float Trophy(Vec2 p, float w) {
    float cup =
        Subtract(Circle(p - Vec2{0, 0.3f}, 0.45f), RoundedBox(p - Vec2{0, 0.75f}, {0.6f, 0.3f}, 0));
    float handles = Union(Ring(p - Vec2{-0.45f, 0.35f}, 0.18f, w * 0.8f),
                          Ring(p - Vec2{0.45f, 0.35f}, 0.18f, w * 0.8f));
    float stem = RoundedBox(p - Vec2{0, -0.3f}, {0.08f, 0.2f}, 0.02f);
    float base = RoundedBox(p - Vec2{0, -0.6f}, {0.38f, 0.1f}, 0.05f);
    return Union(Union(cup, handles), Union(stem, base));
}

float Share(Vec2 p, float w) {
    Vec2 a{0.5f, 0.5f}, b{-0.45f, 0}, c{0.5f, -0.5f};
    float d = Union(Line(p, a, b, w * 0.8f), Line(p, b, c, w * 0.8f));
    return Union(d, Union(Circle(p - a, 0.2f), Union(Circle(p - b, 0.2f), Circle(p - c, 0.2f))));
}

float Globe(Vec2 p, float w) {
    float d = Ring(p, 0.7f, w);
    d = Union(d, std::fabs(RoundedBox(p, {0.3f, 0.7f}, 0.3f)) - w / 2);
    return Union(d, Line(p, {-0.7f, 0}, {0.7f, 0}, w));
}

float Sound(Vec2 p, float w) {
    Vec2 v[] = {{-0.7f, 0.2f},  {-0.4f, 0.2f},  {0.05f, 0.6f},
                {0.05f, -0.6f}, {-0.4f, -0.2f}, {-0.7f, -0.2f}};
    float d = Polygon(p, v, 6);
    float wave = Ring(p - Vec2{0.05f, 0}, 0.5f, w);
    // Keeps only the part of the ring right of x = 0.35, an arc in front of the speaker.
    wave = std::max(wave, -(p.x - 0.35f));
    return Union(d, wave);
}

float Music(Vec2 p, float w) {
    float heads =
        Union(Circle(p - Vec2{-0.45f, -0.45f}, 0.22f), Circle(p - Vec2{0.4f, -0.3f}, 0.22f));
    float stems = Union(Line(p, {-0.25f, -0.45f}, {-0.25f, 0.55f}, w),
                        Line(p, {0.6f, -0.3f}, {0.6f, 0.7f}, w));
    return Union(Union(heads, stems), Line(p, {-0.25f, 0.55f}, {0.6f, 0.7f}, w * 1.6f));
}

float Lock(Vec2 p, float w) {
    float body = RoundedBox(p - Vec2{0, -0.25f}, {0.5f, 0.38f}, 0.1f);
    // The ring is cut off below y = 0.12, just under the body's top at 0.13, so no gap shows
    // between them.
    float shackle = std::max(Ring(p - Vec2{0, 0.15f}, 0.3f, w), -(p.y - 0.12f));
    return Union(body, shackle);
}

float Alert(Vec2 p, float w) {
    float bar = Line(p, {0, 0.6f}, {0, -0.1f}, w * 1.5f);
    return Union(bar, Circle(p - Vec2{0, -0.52f}, w * 0.95f));
}

float User(Vec2 p, float /*stroke*/) {
    float head = Circle(p - Vec2{0, 0.32f}, 0.3f);
    float shoulders = std::max(Circle(p - Vec2{0, -0.72f}, 0.62f), -(p.y + 0.62f));
    return Union(head, shoulders);
}

}  // namespace icons

float IconDistance(Icon icon, Vec2 p, float w) {
    // An icon without a function is far outside everywhere, so the sprite cache renders it fully
    // transparent.
    return icon.distance ? icon.distance(p, w) : 1e9f;
}

}  // namespace hh::Shapes

namespace hh {

// Icons compare by their function, not their name, and the sprite cache keys on it too: two icons
// sharing a function share their textures.
const Icon Icon::None{};
const Icon Icon::Back{"back", &Shapes::icons::Back};
const Icon Icon::Close{"close", &Shapes::icons::Close};
const Icon Icon::Check{"check", &Shapes::icons::Check};
const Icon Icon::Play{"play", &Shapes::icons::Play};
const Icon Icon::Star{"star", &Shapes::icons::Star};
const Icon Icon::Gear{"gear", &Shapes::icons::Gear};
const Icon Icon::Map{"map", &Shapes::icons::Map};
const Icon Icon::Cart{"cart", &Shapes::icons::Cart};
const Icon Icon::Trophy{"trophy", &Shapes::icons::Trophy};
const Icon Icon::Share{"share", &Shapes::icons::Share};
const Icon Icon::Globe{"globe", &Shapes::icons::Globe};
const Icon Icon::Sound{"sound", &Shapes::icons::Sound};
const Icon Icon::Music{"music", &Shapes::icons::Music};
const Icon Icon::Lock{"lock", &Shapes::icons::Lock};
const Icon Icon::Alert{"alert", &Shapes::icons::Alert};
const Icon Icon::User{"user", &Shapes::icons::User};

}  // namespace hh
