#pragma once
// Moves a second scroll view along with a first one, `sensivity` times as far: bound to
// the leading view's value-changed event, it sets the led view's vertical position.
#include "engine/ui/ScrollRect.h"

namespace hh {

class ScrollParallax : public Component {
public:
    float sensivity = 1.3f;
    Ref<ScrollRect> scrollRect;  // the led view

    void OnValueChanged(Vec2 value);
};

}  // namespace hh
