#pragma once
// Signed distance functions of the procedural sprites (negative inside). Icons are
// defined on the square [-1, 1] x [-1, 1] with y up.
#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"

namespace hh::Shapes {

float RoundedBox(Vec2 p, Vec2 halfSize, float radius);
/// Flat-top hexagon of the given inner radius (centre to edge), corners rounded.
float Hexagon(Vec2 p, float innerRadius, float rounding);
float Circle(Vec2 p, float radius);
float Segment(Vec2 p, Vec2 a, Vec2 b);
float Polygon(Vec2 p, const Vec2* v, int n);
// Building blocks of icons: unions and cuts of shapes, lines of a width, rings, turns.
inline float Union(float a, float b) { return a < b ? a : b; }
inline float Subtract(float a, float b) { return a > -b ? a : -b; }
float Line(Vec2 p, Vec2 a, Vec2 b, float width);
float Ring(Vec2 p, float radius, float width);
float Polyline(Vec2 p, const Vec2* v, int n, float width);
Vec2 Rotate(Vec2 p, float radians);
/// Distance to the icon's shape for a point in icon space; stroke is the line width.
float IconDistance(Icon icon, Vec2 p, float stroke);

}  // namespace hh::Shapes
