#include "scene/NotificationPanel.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsManager.h"
#include "game/feedback/Notifications.h"
#include "game/feedback/SaveFailureNotice.h"
#include "game/feedback/SoundManager.h"
#include "game/ui/GameIcons.h"
#include "scene/AdViews.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

constexpr float panelHeight = 150;
constexpr float laneHeight = panelHeight + 120;  // the card at rest, its shadow and the drag's room
constexpr float hiddenY = panelHeight + 40;      // above the lane's top edge, shadow included
constexpr float shownY = -28;
constexpr float slideIn = 0.3f, hold = 2.7f, slideOut = 0.22f;

ClipRef Down(const char* name, float shown) {
    AnimationClip c;
    c.name = name;
    c.Curve(AnimProperty::PositionY, AnimationCurve::EaseOut(0, hiddenY, slideIn, shown));
    c.length = slideIn + hold;  // the card rests in view for the hold
    return std::make_shared<const AnimationClip>(std::move(c));
}

ClipRef Up(const char* name, float shown) {
    AnimationClip c;
    c.name = name;
    c.Curve(AnimProperty::PositionY, AnimationCurve::EaseIn(0, shown, slideOut, hiddenY));
    c.length = slideOut;
    return std::make_shared<const AnimationClip>(std::move(c));
}

void BuildPicture(GameObject* panel, Notifications* nohut) {
    GameObject* badge = Node(panel, "Badge", {92, 92}, {-262, 4});
    auto* circle = badge->AddComponent<Image>();
    circle->sprite = Sprite::Circle();
    circle->color = Color{1, 1, 1, 0.24f};
    circle->raycastTarget = false;
    GameObject* picture = Node(badge, "Picture", {54, 54});
    auto* image = picture->AddComponent<Image>();
    image->raycastTarget = false;
    nohut->notifyImage = image;
    nohut->notifyImages = {Sprite::MakeIcon(Icon::Alert).Painted(look::onDark),
                           Sprite::MakeIcon(Icon::User).Painted(look::onDark),
                           Sprite::MakeIcon(GameIcons::Warning).Painted(look::onDark),
                           Sprite::MakeIcon(GameIcons::Info).Painted(look::onDark)};
    image->sprite = nohut->notifyImages[0];
}

void BuildTexts(GameObject* panel, Notifications* nohut) {
    // The lines run from the badge to the card's padding, the message stopping above the grip.
    nohut->notifTitle = Label(panel, "Title", "", look::bodySize + 2, look::onDark, {504, 44},
                              {64, 36}, TextAnchor::MiddleLeft, FontWeight::Heavy);
    nohut->notifMessage = Label(panel, "Message", "", look::smallSize, look::onDark, {504, 68},
                                {64, -22}, TextAnchor::UpperLeft, FontWeight::Bold);
    // Every kind's line at one size: a long one wraps before it shrinks.
    nohut->notifMessage->shrinkBeforeWrap = false;
    // A small grip says the card can be pushed away.
    GameObject* grip = Node(panel, "Grip", {56, 6}, {0, -panelHeight / 2 + 12});
    auto* g = grip->AddComponent<Image>();
    g->sprite = Sprite::RoundedRect(3);
    g->color = Color{1, 1, 1, 0.55f};
    g->raycastTarget = false;
}

void SetColors(Notifications* n) {
    n->errorColor1 = Color::Hex(0xC8412F);  // white text keeps 4.5:1 over the whole gradient
    n->errorColor2 = Color::Hex(0xA82E22);
    n->infoColor1 = Color::Hex(0x2F74C4);
    n->infoColor2 = Color::Hex(0x1E5A9E);
    n->warningColor1 = Color::Hex(0xA35A00);
    n->warningColor2 = Color::Hex(0x8C4F00);
}

}  // namespace

Notifications* NotificationPanel::Build(GameObject* root, SoundManager* sound, AdsManager* ads,
                                        GameObject* menu) {
    // The lane hangs from the top centre; the card slides out of its clipped top edge, which
    // the notifications lower under a notch or the main menu's banner.
    GameObject* holder = Node(root, "Notifications", {720, laneHeight}, {0, 0}, {0.5f, 1});
    holder->transform().setPivot({0.5f, 1});
    holder->AddComponent<RectMask2D>();
    // Its own canvas sorts the card over every popup and the veil, where it can be read and pushed
    // away.
    auto* canvas = holder->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = notificationSortingOrder;
    GameObject* panel = Node(holder, "Panel", {656, panelHeight}, {0, hiddenY}, {0.5f, 1});
    panel->transform().setPivot({0.5f, 1});
    auto* background = panel->AddComponent<Image>();
    background->sprite = Sprite::RoundedRect(look::cardRadius);
    background->shadow = true;
    background->shadowAlpha = 0.28f;
    auto* nohut = holder->AddComponent<Notifications>();
    holder->AddComponent<SaveFailureNotice>();
    nohut->gradient = panel->AddComponent<UIGradient>();
    nohut->notifAnim = panel->AddComponent<Animation>();
    nohut->animDown = Down("notifDown", shownY);
    nohut->animUp = Up("notifUp", shownY);
    nohut->bannerHeight = AdViews::bannerHeight;
    nohut->topBarHeight = headingBarHeight;
    SetColors(nohut);
    BuildPicture(panel, nohut);
    BuildTexts(panel, nohut);
    panel->AddComponent<NotificationDrag>()->nohut = nohut;
    nohut->soundManager = sound;
    Ref<AdsManager> adsRef = ads;
    nohut->gameShowsAds = [adsRef] {
        const AdsManager* a = adsRef.get();
        return a && a->adsEnabled();
    };
    nohut->menuObject = menu;
    return nohut;
}

}  // namespace hh
