/*
 * Computes each icon as a signed distance: a drawing function takes a point on the icon square and
 * a stroke width, and returns a value below zero inside the shape. Parts are joined with Union,
 * cut away with Subtract, or limited to their overlap with std::max. The functions are local to
 * this unit and are reached through the Icon constants at the end, which pair a name with a
 * function's address. They keep no state between calls.
 */
#include "game/ui/GameIcons.h"

#include <algorithm>

#include "engine/render/Shapes.h"

namespace hh {

namespace {

using namespace Shapes;

// The outline is filled, then a groove of half the stroke is cut across it at y = 0.25, parting
// the crown from the point below.
float DiamondIcon(Vec2 p, float w) {
    Vec2 v[] = {{-0.7f, 0.25f}, {-0.35f, 0.6f}, {0.35f, 0.6f}, {0.7f, 0.25f}, {0, -0.7f}};
    float d = Polygon(p, v, 5);
    return Subtract(d, Line(p, {-0.7f, 0.25f}, {0.7f, 0.25f}, w * 0.5f));
}

// Solid parts need no stroke; the parameter stays so that the signature matches the other icons.
// The parts overlap, so they read as one silhouette.
float HintIcon(Vec2 p, float /*stroke*/) {
    float bulb = Circle(p - Vec2{0, 0.2f}, 0.45f);
    float neck = RoundedBox(p - Vec2{0, -0.35f}, {0.22f, 0.2f}, 0.05f);
    float base = RoundedBox(p - Vec2{0, -0.65f}, {0.15f, 0.07f}, 0.05f);
    return Union(Union(bulb, neck), base);
}

float PassIcon(Vec2 p, float w) {
    // Both chevrons point right; the second is the first moved by 0.6 in x.
    Vec2 a[] = {{-0.55f, 0.55f}, {-0.05f, 0}, {-0.55f, -0.55f}};
    Vec2 b[] = {{0.05f, 0.55f}, {0.55f, 0}, {0.05f, -0.55f}};
    return Union(Polyline(p, a, 3, w * 1.2f), Polyline(p, b, 3, w * 1.2f));
}

float WheelIcon(Vec2 p, float w) {
    float d = Ring(p, 0.7f, w);
    // Each line is a full diameter, so four of them, 45 degrees apart, make eight spokes.
    for (int i = 0; i < 4; ++i) {
        Vec2 dir = Rotate({0.7f, 0}, i * 3.14159265f / 4);
        d = Union(d, Line(p, -dir, dir, w * 0.6f));
    }
    return Union(d, Circle(p, 0.15f));
}
float MinusIcon(Vec2 p, float w) { return Line(p, {-0.6f, 0}, {0.6f, 0}, w * 1.4f); }

float PlusIcon(Vec2 p, float w) {
    return Union(MinusIcon(p, w), Line(p, {0, -0.6f}, {0, 0.6f}, w * 1.4f));
}

/// Three bars rising from a base line: analytics.
float ChartIcon(Vec2 p, float w) {
    float d = Line(p, {-0.7f, -0.65f}, {0.7f, -0.65f}, w);
    const float heights[] = {0.45f, 0.85f, 1.2f};
    for (int i = 0; i < 3; ++i) {
        // Half the bar's height, because the box is given by its centre and half extents: the
        // first bar is centred at -0.55 + 0.225 and runs from -0.55 to -0.1, so all three share
        // one foot.
        float h = heights[i] / 2;
        d = Union(d, RoundedBox(p - Vec2{-0.4f + 0.4f * float(i), -0.55f + h}, {0.12f, h}, 0.05f));
    }
    return d;
}

// The settings for the eyes: a large and a small A, a half-filled disc, a ball with speed lines.
float TextSizeIcon(Vec2 p, float w) {
    Vec2 big[] = {{-0.9f, -0.7f}, {-0.4f, 0.7f}, {0.1f, -0.7f}};
    Vec2 small[] = {{0.25f, -0.7f}, {0.55f, 0.1f}, {0.85f, -0.7f}};
    float d = Union(Polyline(p, big, 3, w), Line(p, {-0.68f, -0.2f}, {-0.12f, -0.2f}, w));
    return Union(d, Union(Polyline(p, small, 3, w * 0.8f),
                          Line(p, {0.37f, -0.38f}, {0.73f, -0.38f}, w * 0.8f)));
}

float ContrastIcon(Vec2 p, float w) {
    // The maximum of two distances is their overlap, and p.x is negative left of the centre.
    float half = std::max(Circle(p, 0.7f), p.x);  // the disc's left half
    return Union(Ring(p, 0.7f, w), half);
}

float MotionIcon(Vec2 p, float w) {
    float d = Circle(p - Vec2{0.4f, 0}, 0.42f);
    d = Union(d, Line(p, {-0.8f, 0.35f}, {-0.25f, 0.35f}, w));
    d = Union(d, Line(p, {-0.95f, 0}, {-0.2f, 0}, w));
    return Union(d, Line(p, {-0.8f, -0.35f}, {-0.25f, -0.35f}, w));
}

// The notifications' marks: a triangle around an exclamation mark, and a lower-case i.
float WarningIcon(Vec2 p, float w) {
    // The first corner is repeated as the fourth point to close the outline.
    Vec2 corners[] = {{0, 0.78f}, {0.86f, -0.68f}, {-0.86f, -0.68f}, {0, 0.78f}};
    float d = Polyline(p, corners, 4, w);
    d = Union(d, Line(p, {0, 0.3f}, {0, -0.18f}, w * 1.1f));
    return Union(d, Circle(p - Vec2{0, -0.42f}, w * 0.75f));
}

float InfoIcon(Vec2 p, float w) {
    float d = Circle(p - Vec2{0, 0.56f}, w * 1.05f);
    d = Union(d, Line(p, {0, 0.2f}, {0, -0.62f}, w * 1.5f));
    d = Union(d, Line(p, {-0.18f, 0.2f}, {0, 0.2f}, w * 1.2f));
    return Union(d, Line(p, {-0.26f, -0.62f}, {0.26f, -0.62f}, w * 1.2f));
}

}  // namespace

// These stand after the unnamed namespace because they take the addresses of its functions.
const Icon GameIcons::Diamond{"diamond", &DiamondIcon};
const Icon GameIcons::Hint{"hint", &HintIcon};
const Icon GameIcons::TextSize{"text_size", &TextSizeIcon};
const Icon GameIcons::Contrast{"contrast", &ContrastIcon};
const Icon GameIcons::Motion{"motion", &MotionIcon};
const Icon GameIcons::Pass{"pass", &PassIcon};
const Icon GameIcons::Wheel{"wheel", &WheelIcon};
const Icon GameIcons::Plus{"plus", &PlusIcon};
const Icon GameIcons::Minus{"minus", &MinusIcon};
const Icon GameIcons::Chart{"chart", &ChartIcon};
const Icon GameIcons::Warning{"warning", &WarningIcon};
const Icon GameIcons::Info{"info", &InfoIcon};

}  // namespace hh
