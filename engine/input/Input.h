#pragma once
// Polled input state of the current frame, as game code reads it in Update.
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/input/InputEvent.h"

namespace hh {

class Input {
public:
    /// The key went down during this frame (Key::Back is Escape, the system's back key or the
    /// mouse's back button).
    static bool GetKeyDown(Key key);
    /// Takes this frame's press of the key for the caller: GetKeyDown no longer reports
    /// it this frame (the keyboard play's Escape clears a selection and goes no further).
    static void UseKeyDown(Key key);
    /// The key is held.
    static bool GetKey(Key key);
    /// Number of fingers on the screen.
    static int touchCount();
    /// Position of the first finger (or the last release).
    static Vec2 pointerPosition();
    /// The text typed during this frame (UTF-8).
    static const std::string& inputString() { return pressed().typed_; }

    // Set by the event system at the start of each frame.
    static void BeginFrame();
    static void Apply(const InputEvent& e);
    static void Reset();

private:
    /// What a session holds of this class.
    struct Pressed {
        std::vector<Key> down_, held_;
        std::vector<int> fingers_;
        Vec2 pointer_{};
        std::string typed_;
    };
    static Pressed& pressed() { return Session::Part<Pressed>(); }
};

}  // namespace hh
