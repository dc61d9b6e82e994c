#pragma once
// Centres one element horizontally in a reference rectangle: when it first runs, the
// element's anchored x becomes (the rectangle's width - elementWidth) / 2, in whole pixels;
// meant for an element anchored and pivoted at its left edge.
#include "engine/core/Component.h"

namespace hh {

class ReferenceCentering : public Component {
public:
    Ref<GameObject> canvas;  // the reference rectangle
    int elementWidth = 0;

    void Start() override;
};

}  // namespace hh
