#include "scene/AdViews.h"

#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FillScreen.h"
#include "game/ads/AdsManager.h"
#include "game/ads/HouseAdNetwork.h"
#include "game/economy/WheelUpright.h"
#include "game/localization/Language.h"
#include "game/navigation/BackBlocker.h"
#include "game/navigation/BackEntry.h"
#include "game/navigation/BackFront.h"
#include "game/text/Utf8.h"
#include "game/ui/BannerPitch.h"
#include "game/ui/GameIcons.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

/// The small "Ad" mark every ad carries.
void AdMark(GameObject* parent, Vec2 position, Vec2 anchor) {
    GameObject* mark = Node(parent, "AdMark", {88, 32}, position, anchor);
    auto* bg = mark->AddComponent<Image>();
    bg->sprite = Sprite::RoundedRect(8);
    bg->color = look::onFill;
    bg->raycastTarget = false;
    KeyLabel(mark, "Text", "ad_label", 18, look::onDark, {80, 28})->raycastTarget = false;
}

/// The banner: a picture, its line (kept 24 clear of the picture and of the mark) and the mark.
std::unique_ptr<GameObject> BannerView(const Ref<GameObject>& wheelScreen) {
    auto banner = GameObject::Create("Banner");
    banner->transform().setSizeDelta({720, AdViews::bannerHeight});
    auto* bg = banner->AddComponent<Image>();
    bg->color = look::card;
    bg->shadow = true;
    GameObject* edge = Node(banner.get(), "Edge", {720, 4}, {0, 0}, {0.5f, 1});
    edge->AddComponent<Image>()->color = look::primary;
    GameObject* icon = Node(banner.get(), "Icon", {64, 64}, {70, 0}, {0, 0.5f});
    auto* i = icon->AddComponent<Image>();
    i->raycastTarget = false;
    Text* line = KeyLabel(banner.get(), "Text", "ad_banner_wheel", look::bodySize, look::textDark,
                          {468, 64}, {2, 0}, TextAnchor::MiddleLeft, FontWeight::Bold);
    line->raycastTarget = false;
    AdMark(banner.get(), {-56, 0}, {1, 0.5f});
    auto* pitch = banner->AddComponent<BannerPitch>();
    pitch->usual = {"ad_banner_wheel", Sprite::MakeIcon(GameIcons::Wheel), look::spins};
    pitch->overWheel = {"ad_banner_map", Sprite::MakeIcon(Icon::Map), look::primaryPressed};
    pitch->wheelScreen = wheelScreen;
    pitch->line = line->gameObject()->GetComponent<LanguageSetterText>();
    pitch->picture = i;
    return banner;
}

/// A full-screen backdrop with a card in the middle; `Close` and `Countdown` where the network
/// looks.
GameObject* CardOver(GameObject* panel, float height) {
    panel->transform().Stretch();
    panel->AddComponent<FillScreen>();
    panel->AddComponent<Image>()->color = look::backdrop;  // takes every touch meant for the game
    panel->AddComponent<BackFront>();                      // and the back key
    Image* card = Card(panel, "Card", {600, height}, {0, 0});
    AdMark(card->gameObject(), {28 + 44, -28 - 16}, {0, 1});
    Button* close = IconButton(card->gameObject(), "Close", Icon::Close, {-28 - 32, -28 - 32},
                               look::textDark, {1, 1});
    close->gameObject()->transform().setSizeDelta({64, 64});
    close->gameObject()->AddComponent<BackEntry>()->backButton =
        close;  // the back key closes it once it may close
    GameObject* countdown =
        Label(card->gameObject(), "Countdown", "", look::bodySize, look::textSecondary, {64, 64},
              {-60, -60}, TextAnchor::MiddleCenter, FontWeight::Heavy)
            ->gameObject();
    countdown->transform().setAnchors({1, 1}, {1, 1});
    countdown->AddComponent<BackBlocker>();  // and not while the ad still runs
    return card->gameObject();
}

std::unique_ptr<GameObject> InterstitialView() {
    auto panel = GameObject::Create("Interstitial");
    GameObject* card = CardOver(panel.get(), 760);
    Tile(card, "Hex", "H", 180, {0, 150}, 1);
    KeyLabel(card, "Title", "ad_card_title", look::headingSize, look::textDark, {520, 70}, {0, -40},
             TextAnchor::MiddleCenter, FontWeight::Heavy);
    KeyLabel(card, "Text", "ad_card_text", look::bodySize, look::textSecondary, {500, 120},
             {0, -150});
    KeyLabel(card, "More", "ad_card_more", look::smallSize, look::accentText, {500, 50}, {0, -260});
    // "Close in 3" stands where the close button comes, reaching left from it.
    Transform& left = card->Find("Countdown")->transform();
    left.setPivot({1, 0.5f});
    left.setAnchoredPosition({-28, -60});
    left.setSizeDelta({280, 56});
    card->Find("Countdown")->GetComponent<Text>()->alignment = TextAnchor::MiddleRight;
    return panel;
}

std::unique_ptr<GameObject> VideoView() {
    auto panel = GameObject::Create("RewardedVideo");
    GameObject* card = CardOver(panel.get(), 820);
    // The "video": a honeycomb of the game's name that turns a sixth at a time, resting
    // whole between the turns, and pulses while the countdown runs. Its tiles go round
    // upright, so their letters always read and their edges stay sharp.
    GameObject* film = Node(card, "Film", {300, 300}, {0, 130});
    const Vec2 cells[] = {{0, 0}, {0, 104}, {0, -104}, {90, 52}, {90, -52}, {-90, 52}, {-90, -52}};
    std::vector<std::string> letters;
    for (const std::string& l : Utf8::Letters(Utf8::ToUpperInvariant(Language::Get("game_name"))))
        if (l != " ") letters.push_back(l);
    for (size_t c = 0; c < 7; ++c)
        Tile(film, "Cell" + std::to_string(c), letters.empty() ? "" : letters[c % letters.size()],
             96, cells[c], c % 3 == 0 ? 1 : 0)
            ->AddComponent<WheelUpright>();
    auto* spin = film->AddComponent<Animation>();
    AnimationClip clip;
    clip.name = "film";
    clip.loop = true;
    std::vector<Keyframe> turns;
    const float step = 4.0f / 6, rest = 0.27f;
    for (int i = 0; i < 6; ++i) {
        turns.push_back({step * float(i), -60.0f * float(i), 0, 0});
        turns.push_back({step * float(i) + rest, -60.0f * float(i), 0, 0});
    }
    turns.push_back({4, -360, 0, 0});
    clip.Curve(AnimProperty::Rotation, AnimationCurve(std::move(turns)))
        .Curve(AnimProperty::Scale,
               AnimationCurve::Points({{0, 1}, {1, 1.08f}, {2, 1}, {3, 1.08f}, {4, 1}}));
    spin->setClip(std::make_shared<const AnimationClip>(std::move(clip)));
    spin->playAutomatically = true;
    spin->unscaledTime = true;
    KeyLabel(card, "RewardIn", "ad_reward_in", look::bodySize, look::textSecondary, {500, 50},
             {0, -130});
    KeyLabel(card, "Earned", "ad_reward_ready", look::headingSize, look::successText, {500, 70},
             {0, -160}, TextAnchor::MiddleCenter, FontWeight::Heavy)
        ->gameObject()
        ->SetActive(false);
    // The seconds left sit under their caption, clear of the close button.
    Transform& left = card->Find("Countdown")->transform();
    left.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    left.setAnchoredPosition({0, -185});
    left.setSizeDelta({200, 60});
    KeyLabel(card, "Text", "ad_card_text", look::smallSize, look::textSecondary, {500, 100},
             {0, -290});  // under the countdown
    return panel;
}

}  // namespace

void AdViews::Build(GameObject* root, AdsManager& ads, HouseAdNetwork& network) {
    GameObject* overlay = root->AddChild("Ads");
    overlay->transform().Stretch();
    auto* canvas = overlay->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 50;  // over the popups (10), under the notifications (100)
    network.overlay = overlay;
    Ref<GameObject> wheel = root->FindBuilt("Screens/Wheel");
    network.bannerView = [wheel] { return BannerView(wheel); };
    network.interstitialView = InterstitialView;
    network.videoView = VideoView;
    ads.networkComponent = &network;
}

}  // namespace hh
