#pragma once
// One sector of the reward wheel: a slice of a disc about the centre of its rectangle,
// `degrees` wide and pointing up, from `innerRadius` out, drawn in its colour as plain
// triangles. Plain
// triangles turn cleanly with the wheel in every renderer, where a turned picture as
// large as the wheel would be resampled (the software renderer stripes it).
#include "engine/ui/Graphic.h"

namespace hh {

class WheelSector : public Graphic {
public:
    float radius = 100;      // local units
    float innerRadius = 20;  // the slice starts this far out (a hub covers the centre)
    float degrees = 45;
    int segments = 12;  // of the outer edge (the rim covers the rest of its roundness)

    WheelSector() { raycastTarget = false; }
    void Populate(UiDrawContext& ctx) override;
};

}  // namespace hh
