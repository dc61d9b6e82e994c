#pragma once
// A decoration of the career map that moves gently (a bee, a pond's ripples, a cloud):
// its animation starts each time it becomes visible; a pond waits 4 s and then takes
// one of its two ripple clips at random.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

namespace hh {

class MapDecoration : public Component {
public:
    enum class Type { Duck = 0, Wave = 1, Cloud = 2 };
    Type type = Type::Duck;

    MapDecoration();
    void Awake() override;
    void OnEnable() override;
    void PlayAnimation();

private:
    Ref<Animation> animObject;
};

}  // namespace hh
