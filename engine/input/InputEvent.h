#pragma once
// Raw input as a backend delivers it. Positions are world pixels (origin at the
// screen centre, y up); a mouse is finger 0 and only reports while pressed.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/math/Vec.h"

namespace hh {

// CtrlH, CtrlP and CtrlM are those letters with Ctrl held: plain letters arrive as typed
// text, so shortcuts take a modifier and never steal a letter from a typed word.
enum class Key {
    None,
    Back,
    Enter,
    Space,
    Left,
    Right,
    Up,
    Down,
    F12,
    Backspace,
    CtrlH,
    CtrlP,
    CtrlM
};

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Scroll,
        Text
    } type = Type::PointerMove;
    int pointerId = 0;
    Vec2 position{};
    Key key = Key::None;
    Vec2 scrollDelta{};  // Scroll: wheel notches at the position, y > 0 when turned away from the
                         // player
    // Text: what the keyboard typed (UTF-8, in the keyboard's own layout), ended by a 0 byte;
    // kept inside the event so that events stay plain values.
    char text[32] = {};
    void SetText(std::string_view typed) {
        size_t n = std::min(typed.size(), sizeof text - 1);
        std::memcpy(text, typed.data(), n);
        text[n] = 0;
    }
};

}  // namespace hh
