#pragma once
// Destroys its object a while after it first runs (effects that leave by themselves).
#include "engine/core/Component.h"

namespace hh {

class AutoDestroy : public Component {
public:
    float seconds = 1;
    void Start() override;
};

}  // namespace hh
