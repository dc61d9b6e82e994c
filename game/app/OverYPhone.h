#pragma once
// On a tall screen, switches each animation to its "_over" clip (the clip named
// like its default one with "_over" appended).
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

namespace hh {

class OverYPhone : public Component {
public:
    std::vector<Ref<Animation>> anims;
    void Awake() override;
};

}  // namespace hh
