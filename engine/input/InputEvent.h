#pragma once
// Raw input as a backend delivers it. Positions are world pixels (origin at the
// screen centre, y up); a mouse is finger 0 and only reports while pressed.
#include "engine/math/Vec.h"

namespace hh {

enum class Key { None, Back, Enter, Space, Left, Right, Up, Down, F12 };

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Scroll } type = Type::PointerMove;
    int pointerId = 0;
    Vec2 position{};
    Key key = Key::None;
    Vec2 scrollDelta{};  // Scroll: wheel notches at the position, y > 0 when turned away from the player
};

}  // namespace hh
