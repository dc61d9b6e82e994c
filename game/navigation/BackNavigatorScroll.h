#pragma once
// On a long scroll list whose back button is at the top of the page, out of the thumb's
// reach while the player reads down: pulling the list down past its top, with a finger,
// by a good part of its height goes back as a tap on that button would (the back
// sound, then the button pressed). It acts once a pull: the list has to come back to
// its top before another pull goes back. A mouse wheel's stretch never goes back.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace hh {

class BackNavigatorScroll : public Component {
public:
    Ref<Button> button;
    /// How far past its top the list is pulled to go back, as a share of the view's height
    /// (the list's rubber band makes a finger travel about twice as far).
    float pullShare = 0.15f;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// The list moved: a pull far enough past its top goes back.
    void OnScrollValueChanged();
    /// How far the list stands pulled past its top, as a share of the view's height.
    float PulledPastTop() const;

private:
    Ref<ScrollRect> scroll_;
    int listener_ = 0;
    bool armed_ = true;
};

}  // namespace hh
