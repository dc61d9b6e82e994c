#include "engine/input/Input.h"

#include <algorithm>

namespace hh {

bool Input::GetKeyDown(Key key) {
    return std::find(pressed().down_.begin(), pressed().down_.end(), key) != pressed().down_.end();
}
void Input::UseKeyDown(Key key) { std::erase(pressed().down_, key); }
bool Input::GetKey(Key key) {
    return std::find(pressed().held_.begin(), pressed().held_.end(), key) != pressed().held_.end();
}
int Input::touchCount() { return int(pressed().fingers_.size()); }
Vec2 Input::pointerPosition() { return pressed().pointer_; }

void Input::BeginFrame() {
    pressed().down_.clear();
    pressed().typed_.clear();
}

void Input::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::KeyDown:
            pressed().down_.push_back(e.key);
            if (!GetKey(e.key)) pressed().held_.push_back(e.key);
            break;
        case InputEvent::Type::KeyUp: std::erase(pressed().held_, e.key); break;
        case InputEvent::Type::PointerDown:
            if (std::find(pressed().fingers_.begin(), pressed().fingers_.end(), e.pointerId) ==
                pressed().fingers_.end())
                pressed().fingers_.push_back(e.pointerId);
            pressed().pointer_ = e.position;
            break;
        case InputEvent::Type::PointerMove: pressed().pointer_ = e.position; break;
        case InputEvent::Type::Text: pressed().typed_ += e.text; break;
        case InputEvent::Type::PointerUp:
            std::erase(pressed().fingers_, e.pointerId);
            pressed().pointer_ = e.position;
            break;
        case InputEvent::Type::Scroll: break;  // a wheel moves no finger
    }
}

void Input::Reset() {
    pressed().down_.clear();
    pressed().held_.clear();
    pressed().fingers_.clear();
    pressed().pointer_ = {};
    pressed().typed_.clear();
}

}  // namespace hh
