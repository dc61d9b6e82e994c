#pragma once
// The kinds of component the runtime's passes look for on every object in every
// frame (the draw list, the layout, the triggers). A component of such a kind
// carries its kind's bit from its constructor, and an object the bits of all its
// components, so looking for one is a bit test instead of a dynamic_cast through
// the class tree. Any other type is looked for by dynamic_cast.
#include <cstdint>

namespace hh {

enum class ComponentKind : std::uint16_t {
    none = 0,
    graphic = 1 << 0,
    text = 1 << 1,
    canvas = 1 << 2,
    canvasGroup = 1 << 3,
    rectMask = 1 << 4,
    layoutElement = 1 << 5,
    layoutGroup = 1 << 6,
    contentSizeFitter = 1 << 7,
    collider2D = 1 << 8,
    gradient = 1 << 9,
};

/// The kind a class is looked for by: each kind's class declares it beside itself
/// (`template <> inline constexpr ComponentKind kindOf<Canvas> = ComponentKind::canvas;`),
/// so a class derived from it is still looked for by dynamic_cast.
template <class T>
inline constexpr ComponentKind kindOf = ComponentKind::none;

}  // namespace hh
