/*
 * OpenScene starts the closing clip and schedules, under the names the constructor registers,
 * Continue after one clip length and CloseAnim after two.
 */
#include "game/ui/TransitionVeil.h"

#include "engine/core/GameObject.h"
#include "engine/device/ReducedMotion.h"
#include "game/ads/AdsManager.h"
#include "game/content/ContentLanguages.h"
#include "game/state/RunCounters.h"

namespace hh {

TransitionVeil::TransitionVeil() {
    RegisterMethod("Continue", [this] { Continue(); });
    RegisterMethod("CloseAnim", [this] { CloseAnim(); });
}

void TransitionVeil::OpenScene(Button* _continueButton) {
    // Drops what an earlier request still has pending, or its CloseAnim would hide the veil in the
    // middle of this transition.
    CancelInvoke();
    if (AdsManager* ads = adsManager.get()) {
        ads->BannerVisibility(false);
        ads->HoldBanner(true);  // the screen behind brings it back once the veil has gone
    }
    if (Image* logo = logoImage.get()) {
        // With any other language the logo keeps the sprite it has.
        if (RunCounters::Current().languageInEffect == ContentLanguages::codes[0])
            logo->sprite = logoSpriteEN;
        else if (RunCounters::Current().languageInEffect == ContentLanguages::codes[1])
            logo->sprite = logoSpriteTR;
    }
    continueButton = _continueButton;
    float length = Length();
    if (length > 0) {
        gameObject()->SetActive(true);
        if (Animation* a = animObject.get(); a && cloudsClip) a->Play(cloudsClip);
    }
    // A clip of 0.5 seconds gives delays of 0.5 and 1; with no clip or with reduced motion both
    // are 0, but the button is still pressed and the banner still released through the same two
    // calls.
    Invoke("Continue", length);
    Invoke("CloseAnim", 2 * length);
}

float TransitionVeil::Length() const {
    return cloudsClip && !ReducedMotion::On() ? cloudsClip->length : 0;
}

void TransitionVeil::Continue() {
    if (Button* b = continueButton.get()) b->Press();
    if (Animation* a = animObject.get(); a && openClip && Length() > 0) a->Play(openClip);
}

void TransitionVeil::CloseAnim() {
    gameObject()->SetActive(false);
    if (AdsManager* ads = adsManager.get()) ads->HoldBanner(false);
}

}  // namespace hh
