#pragma once
// How the player asked the screens to look, for everything drawn:
//  - a text scale (1, 1.25 or 1.5): every text grows by it, and where its box has no room
//    it shrinks back (a shrink-to-fit text down to its minimum, any other down to its own
//    size), so nothing is cut off;
//  - a colour theme laid over every graphic as it is drawn (the high-contrast look), so
//    screens already built change at once without being built again;
// Reduced motion, the third setting for the eyes, is ReducedMotion (engine/anim).
// The game sets them from the profile; whoever changes one marks the layout dirty.
#include "engine/core/Session.h"
#include "engine/math/Vec.h"

namespace hh {

/// A look laid over the colours the screens were built with.
class ColorTheme {
public:
    virtual ~ColorTheme() = default;
    /// The colour a text is drawn in.
    virtual Color Text(Color built) const = 0;
    /// The colour of a filled shape: an image, a sprite's fill, a gradient's ends.
    virtual Color Fill(Color built) const = 0;
    /// A sprite's outline, and its width in reference pixels (given the outline's built colour).
    virtual Color Edge(Color built) const = 0;
    virtual float EdgeWidth(Color /*built*/, float width) const { return width; }
};

class Eyesight {
public:
    static float textScale() { return chosen().textScale_; }
    static void SetTextScale(float scale) {
        chosen().textScale_ = scale < 1 ? 1 : (scale > 2 ? 2 : scale);
    }

    /// The theme over every graphic; null draws the colours as built.
    static const ColorTheme* theme() { return chosen().theme_; }
    static void SetTheme(const ColorTheme* theme) { chosen().theme_ = theme; }

    /// Back to the look as built (tests, a new run).
    static void Reset() {
        chosen().textScale_ = 1;
        chosen().theme_ = nullptr;
    }

private:
    /// What a session holds of this class.
    struct Chosen {
        float textScale_ = 1;
        const ColorTheme* theme_ = nullptr;
    };
    static Chosen& chosen() { return Session::Part<Chosen>(); }
};

}  // namespace hh
