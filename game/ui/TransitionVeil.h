#pragma once
// The transition between screens: clouds (here a warm veil with the logo) close over
// the screen, the screen changes behind them by pressing the continue button, and
// they open again. A second request within one transition replaces the first. The
// banner goes while they close; the screen shown behind them brings it back, if it has
// one, once they have opened. With reduced motion the change is a cut: no veil, the screen changes
// at once.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hh {

class AdsManager;

class TransitionVeil : public Component {
public:
    Ref<AdsManager> adsManager;
    Ref<Button> continueButton;
    ClipRef cloudsClip;  // closes over the screen in its length L
    ClipRef openClip;    // played when the screen has changed: opens it again in L
    Ref<Animation> animObject;
    Sprite logoSpriteTR, logoSpriteEN;
    Ref<Image> logoImage;

    TransitionVeil();
    /// Bound to the buttons that change screen: `_continueButton` does the change halfway.
    void OpenScene(Button* _continueButton);
    void Continue();
    void CloseAnim();
    /// The clip's length L: the screen changes after L, the veil has gone after 2 L.
    float Length() const;
};

}  // namespace hh
