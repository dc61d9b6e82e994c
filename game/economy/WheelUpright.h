#pragma once
// Keeps a piece of the reward wheel (a reward's picture, its amount, a peg) upright while
// the wheel turns: it goes round with the wheel but does not turn itself, so its
// picture is drawn straight and its text reads at every angle.
#include "engine/core/Component.h"

namespace hh {

class WheelUpright : public Component {
public:
    void OnEnable() override { Straighten(); }
    void LateUpdate() override { Straighten(); }

private:
    void Straighten();
};

}  // namespace hh
