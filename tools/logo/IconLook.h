#pragma once
// What the desktop icon looks like, in the units of a 256-pixel icon: the raster
// icons (Icon.cpp) and the scalable one (IconSvg.cpp) are drawn from these alone, so
// they show the same tile at every size.

namespace icon_look {

struct Colour {
    unsigned char r, g, b;
    float alpha;
};

constexpr Colour tileFill{0xF5, 0xA6, 0x23, 1};
constexpr Colour tileShine{0xFF, 0xC8, 0x5A, 1};  // the top of the tile, like light on honey
constexpr Colour tileEdge{0xD9, 0x8A, 0x00, 1};
constexpr Colour shadow{0, 0, 0, 0.18f};
constexpr Colour letter{0x3A, 0x24, 0x12, 1};

constexpr float unit = 256;         // the size these numbers are given at
constexpr float tileRise = 4;       // the tile's centre above the icon's
constexpr float tileApothem = 100;  // centre to the middle of a side, outside the edge
constexpr float cornerRadius = 14;
constexpr float edgeWidth = 8;
constexpr float shadowDrop = 6;       // the shadow's centre below the tile's
constexpr float shadowSoftness = 12;  // half the width of the shadow's fade
constexpr float shineBelowCentre =
    -0.15f * tileApothem;          // the shine ends this far below the centre
constexpr float letterSize = 120;  // pixels of the font's em
constexpr float letterDrop = 4;    // the letter's line box below the icon's centre
constexpr char letterText[] = "H";

}  // namespace icon_look
