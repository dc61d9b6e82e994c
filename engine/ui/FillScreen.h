#pragma once
// Stretches its rectangle over the whole window, beyond the sides of a centred
// canvas: backgrounds, modal backdrops and veils reach the window's edges on a
// wide window. Its parent is expected to span the canvas (a stretched chain).
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace hh {

class FillScreen : public Component {
public:
    /// Stretches over a screen of this size in pixels.
    void Fit(Vec2 screen);
    void OnEnable() override;
};

}  // namespace hh
