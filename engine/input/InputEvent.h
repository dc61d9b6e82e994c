#pragma once
#include <string>
// Raw input as a backend delivers it. Positions are world pixels (origin at the
// screen centre, y up); a mouse is finger 0 and only reports while pressed.
#include "engine/math/Vec.h"

namespace hh {

enum class Key { None, Back, Enter, Space, Left, Right, Up, Down, F12, Backspace };

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Scroll, Text } type = Type::PointerMove;
    int pointerId = 0;
    Vec2 position{};
    Key key = Key::None;
    Vec2 scrollDelta{};  // Scroll: wheel notches at the position, y > 0 when turned away from the player
    std::string text;  // Text: what the keyboard typed (UTF-8, in the keyboard's own layout)
};

}  // namespace hh
