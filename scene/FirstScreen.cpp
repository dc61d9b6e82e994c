/*
 * Builds the first screen as one tree of objects under a root canvas and hands it to the scene
 * when it is complete. The controller components go on the root first, because the widgets built
 * after them report to them or are wired to them. The sound switches fill lists that belong to the
 * sound manager, which then keeps their look up to date. Button listeners hold a Ref or look the
 * Maintainer up when pressed, and check it before use, so none of them relies on an object still
 * being there.
 */
#include "scene/FirstScreen.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "game/app/AdsManager.h"
#include "game/app/ChangeLanguage.h"
#include "game/app/Language.h"
#include "game/app/LanguageSetterImage.h"
#include "game/app/LanguageSetterText.h"
#include "game/app/Maintainer.h"
#include "game/app/PushRegistration.h"
#include "game/puzzle/content/ContentGetter.h"
#include "game/state/Global.h"
#include "game/feedback/SoundManager.h"
#include "scene/LeaderboardPanel.h"
#include "scene/Look.h"
#include "scene/NotificationPanel.h"
#include "scene/SoundRig.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

/// A round switch in a top corner with its caption: the sound manager shows its state.
void BuildSwitch(GameObject* root, const char* name, Icon icon, float x, std::vector<Ref<Image>>& images,
                 std::array<Sprite, 2>& sprites, std::vector<Ref<LanguageSetterText>>& texts,
                 std::function<void()> onPress) {
    // The sign of x picks the corner: 96 anchors to the left edge and sits 96 in from it, -96
    // anchors to the right edge and sits 96 in from that one.
    GameObject* holder = Node(root, name, {120, 130}, {x, -80}, {x < 0 ? 1.0f : 0.0f, 1});
    Button* b = IconButton(holder, "Button", icon, {0, 16}, look::primaryPressed);
    b->onClick.AddListener(std::move(onPress));
    auto* glyph = b->gameObject()->Find("Icon")->GetComponent<Image>();
    // White, because the sprites set below are already painted in their colours and a tint would
    // alter them.
    glyph->color = Color{1, 1, 1, 1};
    // images, sprites and texts are references to the sound manager's own members, so filling them
    // here is what connects the switch to it.
    images.emplace_back(glyph);
    // The order matters, as the two sprites are told apart by index only: the waiting-letter
    // colour is 0, the pressed primary colour is 1.
    sprites = {Sprite::MakeIcon(icon).Painted(look::tileWaitingLetter), Sprite::MakeIcon(icon).Painted(look::primaryPressed)};
    Text* caption = KeyLabel(holder, "Caption", "u_sound_on", 18, look::textSecondary, {120, 26}, {0, -48});
    texts.emplace_back(caption->gameObject()->GetComponent<LanguageSetterText>());
}

void BuildSwitches(GameObject* root, SoundManager* sound) {
    // The listeners outlive this call, so they capture a Ref that they can test rather than the
    // bare pointer.
    Ref<SoundManager> ref = sound;
    BuildSwitch(root, "SoundSwitch", Icon::Sound, 96, sound->soundImages, sound->soundSprites, sound->soundTexts,
                [ref] {
                    if (ref) ref->ChangeSoundState();
                });
    BuildSwitch(root, "MusicSwitch", Icon::Music, -96, sound->musicImages, sound->musicSprites, sound->musicTexts,
                [ref] {
                    if (ref) ref->ChangeMusicState();
                });
}

void BuildTitle(GameObject* root) {
    GameObject* logo = Node(root, "Logo", {440, 150}, {0, -40}, {0.5f, 1});
    // With the pivot on the top edge, y is the distance from the screen's top to the logo's top:
    // the logo covers 40 to 190, the subtitle is centred at 215, and the cards below start at 260
    // and 400. A change of height here has to be carried down through those offsets.
    logo->transform().setPivot({0.5f, 1});
    auto* image = logo->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    logo->AddComponent<LanguageSetterImage>()->key = "logo";
    KeyLabel(root, "Subtitle", "first_subtitle", look::bodySize, look::textSecondary, {640, 44}, {0, -215},
             TextAnchor::MiddleCenter)
        ->gameObject()
        ->transform()
        .setAnchors({0.5f, 1}, {0.5f, 1});
}

void BuildTurkishCard(GameObject* root) {
    Image* card = Card(root, "TurkishCard", {656, 120}, {0, -260}, {0.5f, 1});
    card->transform().setPivot({0.5f, 1});
    KeyLabel(card->gameObject(), "Heading", "first_letters", look::smallSize, look::textSecondary, {600, 34}, {0, 30});
    // A plain Label rather than a KeyLabel, so the sample letters stay the same in both languages.
    Label(card->gameObject(), "Letters", "Çığ İğne Öykü Şeker Üzüm ıİ", look::questionSize, look::textDark, {600, 56},
          {0, -16}, TextAnchor::MiddleCenter, FontWeight::Heavy);
}

void BuildScrollList(GameObject* root) {
    Image* card = Card(root, "ListCard", {656, 470}, {0, -400}, {0.5f, 1});
    card->transform().setPivot({0.5f, 1});
    KeyLabel(card->gameObject(), "Heading", "first_sections", look::smallSize, look::textSecondary, {600, 40},
             {0, 205});
    GameObject* view = card->gameObject()->AddChild("Viewport");
    // The last inset is the top one: the heading's box ends 50 below the card's top edge, so 56
    // keeps the rows clear of it.
    view->transform().Stretch(16, 16, 16, 56);
    view->AddComponent<RectMask2D>();
    auto* hit = view->AddComponent<Image>();  // catches drags between the rows
    hit->color = Color{1, 1, 1, 0};
    GameObject* content = view->AddChild("Content");
    Transform& ct = content->transform();
    // Anchored across the viewport's top with no extra width, the content is as wide as the
    // viewport, and its top pivot makes it grow downwards. The height of 0 is only a start; the
    // fitter below sets it from the rows.
    ct.setAnchors({0, 1}, {1, 1});
    ct.setPivot({0.5f, 1});
    ct.setSizeDelta({0, 0});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->padding = {8, 8, 8, 8};
    layout->childControlWidth = layout->childForceExpandWidth = true;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    // Eight rows of 72, seven gaps of 12 and 16 of padding come to 676, against a viewport 398
    // high, so there is something to scroll.
    for (int i = 0; i < 8; ++i) {
        GameObject* row = Node(content, "Row" + std::to_string(i + 1), {600, 72});
        auto* img = row->AddComponent<Image>();
        img->sprite = Sprite::RoundedRect(look::cellRadius);
        img->color = i % 2 ? Color::Hex(0xFFF3D6) : Color::Hex(0xFFFFFF);
        // Rows let touches through, so that a drag starting on one reaches the viewport's clear
        // image.
        img->raycastTarget = false;
        Label(row, "Number", std::to_string(i + 1), look::bodySize, look::primaryPressed, {60, 60}, {-260, 0},
              TextAnchor::MiddleCenter, FontWeight::Heavy);
        // Text keys count from 0 while the shown numbers count from 1: the first row shows 1 and
        // uses career_level_0.
        KeyLabel(row, "Name", "career_level_" + std::to_string(i), look::bodySize, look::textDark, {480, 60}, {40, 0},
                 TextAnchor::MiddleLeft);
    }
    auto* scroll = card->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
}

void BuildButtons(GameObject* root, ChangeLanguage* changer) {
    // The block stands 40 above the screen's bottom edge, but its children are placed from its
    // centre, so their y runs from 140 for the status down to -145 for the footer.
    GameObject* bottom = Node(root, "Buttons", {656, 330}, {0, 40}, {0.5f, 0});
    bottom->transform().setPivot({0.5f, 0});
    Text* status = KeyLabel(bottom, "Status", "first_tap", look::smallSize, look::textSecondary, {600, 36}, {0, 140});
    Ref<Text> statusRef = status;
    // Makes a listener for a key: pressing shows that key's text in the status line and logs it.
    // The key is copied into the listener, which is called long after this function has returned.
    auto say = [statusRef](std::string key) {
        return [statusRef, key] {
            if (Text* t = statusRef.get()) t->setText(Language::Get(key));
            Log::Info("FirstScreen", key + " pressed");
        };
    };
    PrimaryButton(bottom, "Play", "play", {0, 60})->onClick.AddListener(say("play"));
    struct Round {
        const char* name;
        const char* key;
        Icon icon;
        Color color;
    };
    const Round rounds[] = {{"Map", "map", Icon::Map, look::primaryPressed},
                            {"Market", "market", Icon::Cart, look::diamonds},
                            {"Wheel", "wheel", Icon::Wheel, look::spins},
                            {"Leaderboard", "leaderboard", Icon::Trophy, look::hints},
                            {"Language", "language", Icon::Globe, look::info},
                            {"Share", "share_button", Icon::Share, look::success}};
    // The count must match the entries of rounds.
    for (int i = 0; i < 6; ++i) {
        // Centres the row with 108 between buttons: the first is at -270 and the last at 270.
        float x = (float(i) - 2.5f) * 108;
        Button* b = IconButton(bottom, rounds[i].name, rounds[i].icon, {x, -60}, rounds[i].color);
        b->onClick.AddListener(say(rounds[i].key));
    }
    // The language button switches between the two languages at once.
    Ref<ChangeLanguage> changerRef = changer;
    bottom->Find("Language")->GetComponent<Button>()->onClick.AddListener([changerRef] {
        // Any current language other than the first leads to the first, so one press always ends
        // on one of the two.
        if (ChangeLanguage* c = changerRef.get())
            c->Change(Global::tempClientLanguage == Global::languages[0] ? Global::languages[1] : Global::languages[0]);
    });
    // Added beside the listener from say, not in place of it; the buttons without a second
    // listener only report their press.
    bottom->Find("Leaderboard")->GetComponent<Button>()->onClick.AddListener([] {
        if (Maintainer* m = Maintainer::Instance) m->OpenLeaderboard();
    });
    bottom->Find("Share")->GetComponent<Button>()->onClick.AddListener([] {
        if (Maintainer* m = Maintainer::Instance) m->ShareApp();
    });
    KeyLabel(bottom, "Footer", "first_footer", look::smallSize, look::textSecondary, {600, 32}, {0, -145});
}

}  // namespace

void FirstScreen::Build(Scene& scene) {
    auto root = GameObject::Create("FirstScreen");
    root->AddComponent<Canvas>();
    // The app controller first: the first localized text reports to it.
    auto* maintainer = root->AddComponent<Maintainer>();
    auto* changer = root->AddComponent<ChangeLanguage>();
    maintainer->languageChanger = changer;
    auto* content = root->AddComponent<ContentGetter>();
    content->logoEN = Sprite::File(Language::ResourcePath("Localization/Assets/en/logo.png"));
    content->logoTR = Sprite::File(Language::ResourcePath("Localization/Assets/tr/logo.png"));
    // Built ahead of the other widgets, so that they are later siblings and draw over it.
    Background(root.get());
    // The rig comes before the switches, which write straight into the manager it returns.
    SoundManager* sound = SoundRig::Build(root.get());
    BuildSwitches(root.get(), sound);
    BuildTitle(root.get());
    BuildTurkishCard(root.get());
    BuildScrollList(root.get());
    BuildButtons(root.get(), changer);
    root->AddComponent<PushRegistration>();
    LeaderboardPanel::Build(root.get());
    // The first screen stands in for the main menu: notifications hand the banner over here.
    NotificationPanel::Build(root.get(), sound, root->AddComponent<AdsManager>(), root.get());
    // Ownership passes to the scene here and root is empty afterwards, so anything more to be
    // built has to go above this line. The object itself does not move, which keeps the pointers
    // and Refs taken above valid.
    scene.Add(std::move(root));
}

}  // namespace hh
