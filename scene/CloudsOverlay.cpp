#include "scene/CloudsOverlay.h"

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/FillScreen.h"
#include "game/ads/AdsManager.h"
#include "game/localization/Language.h"
#include "game/navigation/BackBlocker.h"
#include "game/ui/TransitionVeil.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {
ClipRef VeilClip(const char* name, float from, float to) {
    // Each half fades the veil over its first 0.12 s towards the closed side and holds it
    // closed for the rest; the logo shows only on the closed veil, so no frame shows it
    // over the screen behind (and beside that screen's own logo).
    const float L = CloudsOverlay::halfLength, fade = 0.12f, logoFade = 0.03f;
    AnimationClip c;
    c.name = name;
    bool closing = to > from;
    const float steep = 2 / fade;  // the eased end's slope, as EaseIn and EaseOut make it
    c.Curve(AnimProperty::Alpha,
            closing ? AnimationCurve({{0, 0, 0, 0}, {fade, 1, steep, 0}, {L, 1, 0, 0}})
                    : AnimationCurve({{0, 1, 0, 0}, {L - fade, 1, 0, -steep}, {L, 0, 0, 0}}));
    auto ease = closing ? AnimationCurve::EaseIn : AnimationCurve::EaseOut;
    c.Curve("Logo", AnimProperty::Scale, ease(0, 0.9f + 0.1f * from, L, 0.9f + 0.1f * to));
    c.Curve("Logo", AnimProperty::Alpha,
            closing ? AnimationCurve::Points({{0, 0}, {fade, 0}, {fade + logoFade, 1}, {L, 1}})
                    : AnimationCurve::Points(
                          {{0, 1}, {L - fade - logoFade, 1}, {L - fade, 0}, {L, 0}}));
    return std::make_shared<const AnimationClip>(std::move(c));
}
}  // namespace

TransitionVeil* CloudsOverlay::Build(GameObject* root, AdsManager* ads) {
    GameObject* veil = root->AddChild("Clouds");
    veil->transform().Stretch();
    veil->AddComponent<FillScreen>();
    veil->AddComponent<Image>();  // also takes the touches while the screen changes
    auto* gradient = veil->AddComponent<UIGradient>();
    gradient->top = look::backgroundTop;
    gradient->bottom = look::backgroundBottom;
    veil->AddComponent<BackBlocker>();  // the back key waits until the screen has changed
    auto* group = veil->AddComponent<CanvasGroup>();
    group->alpha = 0;
    GameObject* logo = widgets::Node(veil, "Logo", {440, 150}, {0, 40});
    auto* logoImage = logo->AddComponent<Image>();
    logoImage->preserveAspect = true;
    logoImage->raycastTarget = false;
    auto* anim = veil->AddComponent<Animation>();
    anim->unscaledTime = true;
    auto* clouds = veil->AddComponent<TransitionVeil>();
    clouds->adsManager = ads;
    clouds->animObject = anim;
    clouds->cloudsClip = VeilClip("cloudsClose", 0, 1);
    clouds->openClip = VeilClip("cloudsOpen", 1, 0);
    clouds->logoImage = logoImage;
    clouds->logoSpriteEN = Sprite::File(Language::ResourcePath("Localization/Assets/en/logo.png"));
    clouds->logoSpriteTR = Sprite::File(Language::ResourcePath("Localization/Assets/tr/logo.png"));
    veil->SetActive(false);
    return clouds;
}

}  // namespace hh
