#include "engine/input/Input.h"

#include <algorithm>

namespace hh {

bool Input::GetKeyDown(Key key) {
    return std::find(down_.begin(), down_.end(), key) != down_.end();
}
void Input::UseKeyDown(Key key) { std::erase(down_, key); }
bool Input::GetKey(Key key) { return std::find(held_.begin(), held_.end(), key) != held_.end(); }
int Input::touchCount() { return int(fingers_.size()); }
Vec2 Input::pointerPosition() { return pointer_; }

void Input::BeginFrame() {
    down_.clear();
    typed_.clear();
}

void Input::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::KeyDown:
            down_.push_back(e.key);
            if (!GetKey(e.key)) held_.push_back(e.key);
            break;
        case InputEvent::Type::KeyUp: std::erase(held_, e.key); break;
        case InputEvent::Type::PointerDown:
            if (std::find(fingers_.begin(), fingers_.end(), e.pointerId) == fingers_.end())
                fingers_.push_back(e.pointerId);
            pointer_ = e.position;
            break;
        case InputEvent::Type::PointerMove: pointer_ = e.position; break;
        case InputEvent::Type::Text: typed_ += e.text; break;
        case InputEvent::Type::PointerUp:
            std::erase(fingers_, e.pointerId);
            pointer_ = e.position;
            break;
        case InputEvent::Type::Scroll: break;  // a wheel moves no finger
    }
}

void Input::Reset() {
    down_.clear();
    held_.clear();
    fingers_.clear();
    pointer_ = {};
    typed_.clear();
}

}  // namespace hh
