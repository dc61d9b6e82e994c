#pragma once
// What tells one rendered sprite from another: its shape and paint in whole numbers
// (bytes of colour, pixels of size, blur and outline), and the family that groups
// the same picture at any size.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace hh {

struct SpriteKey {
    int shape = 0;
    Icon::Distance icon = nullptr;  // icons are told apart by their shape
    int corner = 0;  // rounded rectangles: radius in pixels; other shapes: rounding in thousandths
    int stroke = 0;  // thousandths of the icon size
    uint32_t fill = 0, outline = 0;
    int blur = 0, outlineWidth = 0;
    int width = 0, height = 0;  // 0 where one texture serves every size
    std::string file;

    bool operator==(const SpriteKey&) const = default;

    /// The same picture at any size: no size, and blur and outline width only as
    /// there or not (they grow with the size).
    SpriteKey Family() const {
        SpriteKey f = *this;
        f.width = f.height = 0;
        f.blur = blur > 0;
        f.outlineWidth = outlineWidth > 0;
        return f;
    }

    struct Hash {
        size_t operator()(const SpriteKey& k) const {
            size_t h = std::hash<std::string>{}(k.file);
            h = (h ^ std::hash<uintptr_t>{}(reinterpret_cast<uintptr_t>(k.icon))) *
                0x100000001B3ull;
            for (uint32_t v : {uint32_t(k.shape), uint32_t(k.corner), uint32_t(k.stroke), k.fill,
                               k.outline, uint32_t(k.blur), uint32_t(k.outlineWidth),
                               uint32_t(k.width), uint32_t(k.height)})
                h = (h ^ v) * 0x100000001B3ull;  // FNV-style mixing, one step a field
            return h;
        }
    };
};

}  // namespace hh
