#pragma once
// Sprites are drawn from shapes, not from image files: rounded rectangles (nine-
// sliced), rounded flat-top hexagons, circles and simple line icons, each rendered
// at the pixel size it is shown at, with smooth edges. A sprite can also be an
// image file loaded by the backend.
#include <string>

#include "engine/math/Vec.h"

namespace hh {

/// A line icon: its shape as a distance on the square [-1, 1] x [-1, 1] with y up (negative
/// inside; the stroke is the line width), and a name that tells it apart in the sprite
/// cache. The runtime's own icons are below; a game adds its own as constants of this type.
struct Icon {
    using Distance = float (*)(Vec2 p, float stroke);
    const char* name = "none";
    Distance distance = nullptr;  // null: no icon
    bool operator==(const Icon& other) const { return distance == other.distance; }

    static const Icon None, Back, Close, Check, Play, Star, Gear, Map, Cart, Trophy, Share, Globe,
        Sound, Music, Lock, Alert, User;
};

struct Sprite {
    enum class Shape { None, RoundedRect, Hexagon, Circle, Icon, File } shape = Shape::None;
    float cornerRadius = 0;  // reference pixels (rounded rect); fraction of size (hexagon)
    Icon icon = Icon::None;
    float stroke = 0;  // line width of icons, fraction of the icon size
    std::string file;
    // The picture's own colours (the image colour multiplies them): a fill and an
    // optional outline of the given width in reference pixels, inside the edge.
    Color fill{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;

    /// The same shape painted in a fill colour with an outline.
    Sprite Painted(Color fillColor, Color outlineColor = {0, 0, 0, 0}, float width = 0) const {
        Sprite s = *this;
        s.fill = fillColor;
        s.outline = outlineColor;
        s.outlineWidth = width;
        return s;
    }

    static Sprite RoundedRect(float radius) {
        Sprite s;
        s.shape = Shape::RoundedRect;
        s.cornerRadius = radius;
        return s;
    }
    static Sprite Hexagon(float rounding = 0.12f) {
        Sprite s;
        s.shape = Shape::Hexagon;
        s.cornerRadius = rounding;
        return s;
    }
    static Sprite Circle() {
        Sprite s;
        s.shape = Shape::Circle;
        return s;
    }
    static Sprite MakeIcon(Icon icon, float stroke = 0.11f) {
        Sprite s;
        s.shape = Shape::Icon;
        s.icon = icon;
        s.stroke = stroke;
        return s;
    }
    static Sprite File(std::string path) {
        Sprite s;
        s.shape = Shape::File;
        s.file = std::move(path);
        return s;
    }
    bool operator==(const Sprite&) const = default;
};

}  // namespace hh
