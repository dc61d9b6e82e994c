#pragma once
// Keeps a piece of something turning upright (on the reward wheel a reward's picture, its
// amount, a peg; the rewarded video's tiles): it goes round with its parent but does not
// turn itself, so its picture is drawn straight and its text reads at every angle.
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
