#pragma once
// Holds a scroll view's content still for 0.6 s while its panel opens: put on the content,
// it goes back to where it was built each time it is shown and stays there, with the
// scroll view (found in its parents) switched off, until "End". Hidden before then, the
// scroll view is switched on again at once.
#include "engine/ui/ScrollRect.h"

namespace hh {

class ScrollContentStabilizer : public Component {
public:
    static constexpr float holdSeconds = 0.6f;
    Ref<GameObject> rect;
    Ref<ScrollRect> scrollRect;
    Vec2 defaultPos{};
    bool animating = false;

    ScrollContentStabilizer();
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void End();
};

}  // namespace hh
