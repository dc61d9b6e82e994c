#include "scene/CloudsOverlay.h"

#include <memory>

#include "engine/ui/FillScreen.h"
#include "engine/ui/Canvas.h"
#include "game/app/AdsManager.h"
#include "game/app/Language.h"
#include "game/navigation/BackBlocker.h"
#include "game/ui/AnimClouds.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {
ClipRef VeilClip(const char* name, float from, float to) {
    AnimationClip c;
    c.name = name;
    auto ease = to > from ? AnimationCurve::EaseIn : AnimationCurve::EaseOut;
    c.Curve(AnimProperty::Alpha, ease(0, from, CloudsOverlay::halfLength, to));
    c.Curve("Logo", AnimProperty::Scale, ease(0, 0.9f + 0.1f * from, CloudsOverlay::halfLength, 0.9f + 0.1f * to));
    // The logo shows only while the veil is nearly closed (its last and first 0.05 s), so no
    // frame shows the screen's own logo beside it.
    const float L = CloudsOverlay::halfLength, nearlyClosed = 0.05f;
    c.Curve("Logo", AnimProperty::Alpha,
            to > from ? AnimationCurve::Points({{0, 0}, {L - nearlyClosed, 0}, {L, 1}})
                      : AnimationCurve::Points({{0, 1}, {nearlyClosed, 0}, {L, 0}}));
    return std::make_shared<const AnimationClip>(std::move(c));
}
}  // namespace

AnimClouds* CloudsOverlay::Build(GameObject* root, AdsManager* ads) {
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
    auto* clouds = veil->AddComponent<AnimClouds>();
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
