#pragma once
// Where the describer bubble stands: at its anchor's column, at the height nearest its
// anchor where it covers nothing the player is to look at (the question, the word rows,
// the hives, the buttons shown, the hand resting on a button), and covers as little as it
// can of what it had better not cover (the hand's way over the tiles). Rectangles are in
// world space (screen pixels, y up); the measuring helpers read them off the scene.
#include <vector>

#include "engine/math/Vec.h"

namespace hh {

class GameObject;

class BubblePlacement {
public:
    /// The centre for a bubble whose drawn rectangle is `extent` around its centre, wanted at
    /// `wanted`, inside `area`. What it covers of `keepClear` counts before what it covers of
    /// `avoid`, and both before the distance from `wanted`.
    static Vec2 Fit(Rect extent, Vec2 wanted, Rect area, const std::vector<Rect>& keepClear,
                    const std::vector<Rect>& avoid);

    /// The area two rectangles share (0 when they only touch or miss).
    static float Overlap(Rect a, Rect b);
    /// `r` grown by `by` on every side.
    static Rect Grown(Rect r, float by);
    /// `r` moved by `by`.
    static Rect Moved(Rect r, Vec2 by);
    /// The world rectangle of the object's own rectangle.
    static Rect WorldRect(const GameObject& object);
    /// The world rectangle around what the object and its active children draw (objects of
    /// no size left out); an empty rectangle at the object's position when none has a size.
    static Rect DrawnBounds(const GameObject& object);
};

}  // namespace hh
