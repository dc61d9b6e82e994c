#pragma once
#include "engine/core/Session.h"
// The player's wish for less motion on screen (an eyesight setting), read in this one
// place by every UI animation: with it on, a pressed button does not shrink, the screen
// transition cuts at once instead of fading, and decorations that only come and go are
// not shown; an Animation's clip plays in a fraction of its time, and a loop that calls
// nothing (it only adorns) holds still at its first frame. Sounds and what the player
// moves with a finger stay as they are.
namespace hh {

class ReducedMotion {
public:
    static bool On() { return chosen().on_; }
    static void Set(bool on) { chosen().on_ = on; }
    /// What is left of a clip's time with it on.
    static constexpr float shortened = 0.4f;

private:
    /// What a session holds of this class.
    struct Chosen {
        bool on_ = false;
    };
    static Chosen& chosen() { return Session::Part<Chosen>(); }
};

}  // namespace hh
