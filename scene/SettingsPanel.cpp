/*
 * Builds the settings screen: one card of six switch rows, one card of general rows, a footer and
 * the how-to-play panel on top. The rows come out of one shared row builder, and their images and
 * captions are then handed to the components that keep the state, which the row buttons call back
 * into. Several steps find earlier objects by name, so the build order and the name strings belong
 * together. The sound manager, the root and the app controller have to be set in the context
 * beforehand.
 */
#include "scene/SettingsPanel.h"

#include <array>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsSwitch.h"
#include "game/app/AppController.h"
#include "game/app/EyesightSettings.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/LanguageSetterText.h"
#include "game/ui/GameIcons.h"
#include "scene/GameContext.h"
#include "scene/HighContrastTheme.h"
#include "scene/HowToPlayPanel.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

constexpr float rowHeight = 72, cardWidth = 656;
// Sets both the height of the first card and the start of the second. The row indices 0 to 5 are
// written by hand in the calls, so a new row needs this count and its own index changed together.
constexpr int switchRows = 6;  // sound, music, analytics and the three for the eyes

/// A row of a settings card: an icon, a caption and a chevron or a state mark; the whole row is the
/// button.
struct Row {
    // Plain pointers for use while building; what outlives the build, such as a click listener,
    // takes a Ref instead.
    Button* button;
    Image* icon;
    Image* mark;
    Text* caption;
};

Row MakeRow(GameObject* card, const std::string& name, Icon icon, Color iconColor,
            const std::string& key, int index) {
    // Measured down from the card's top edge: 24 of padding, half a row, then a full row per
    // index. Row 0 is centred at -60 and row 5 at -420; its slot ends at -456, which leaves the
    // same 24 at the bottom of a 480 high card.
    float y = -24 - rowHeight / 2 - float(index) * rowHeight;
    GameObject* g = Node(card, name, {cardWidth - 32, rowHeight - 8}, {0, y}, {0.5f, 1});
    auto* hit = g->AddComponent<Image>();
    hit->sprite = Sprite::RoundedRect(look::cellRadius);
    // The stripe follows the index, so a row that moves by one place changes its shade.
    hit->color = index % 2 ? Color::Hex(0xFFF3D6) : Color{1, 1, 1, 0.6f};
    Row r;
    r.icon = Node(g, "Icon", {44, 44}, {40, 0}, {0, 0.5f})->AddComponent<Image>();
    r.icon->sprite = Sprite::MakeIcon(icon);
    r.icon->color = iconColor;
    r.icon->raycastTarget = false;
    // The box is 440 wide around x = 300, so the text starts 80 from the row's left edge, clear of
    // the icon that ends at 62.
    r.caption = KeyLabel(g, "Caption", key, look::bodySize, look::textDark, {440, 60}, {300, 0},
                         TextAnchor::MiddleLeft);
    r.caption->gameObject()->transform().setAnchors({0, 0.5f}, {0, 0.5f});
    r.caption->raycastTarget = false;
    // Starts as the chevron; rows with a state pass this image on together with a pair of sprites
    // that replace it.
    r.mark = Node(g, "Mark", {40, 40}, {-40, 0}, {1, 0.5f})->AddComponent<Image>();
    r.mark->sprite = Sprite::MakeIcon(Icon::Play);
    r.mark->color = look::cardBorder;
    r.mark->raycastTarget = false;
    r.mark->themeColor =
        look::contrast::ink;  // the mark tells the state by its shape: in ink in high contrast
    r.button = g->AddComponent<Button>();
    r.button->targetGraphic = hit;
    Pop(r.button, look::pressShrinkWide);
    return r;
}

GameObject* SettingsCard(GameObject* screen, const char* name, int rows, float top) {
    // The 48 is the padding of 24 above and below the rows. With the pivot on the top edge, `top`
    // is the distance from the screen's top and extra rows grow the card downwards.
    Image* card = Card(screen, name, {cardWidth, 48 + rows * rowHeight}, {0, -top}, {0.5f, 1});
    card->transform().setPivot({0.5f, 1});
    return card->gameObject();
}

/// A switch row: the sound manager shows its state in the icon, the mark and the caption.
void SwitchRow(GameObject* card, const char* name, Icon icon, const char* key, int index,
               std::vector<Ref<Image>>& icons, std::array<Sprite, 2>& iconSprites,
               std::vector<Ref<Image>>& marks, std::array<Sprite, 2>& markSprites,
               std::vector<Ref<LanguageSetterText>>& captions) {
    Row r = MakeRow(card, name, icon, look::textDark, key, index);
    // The state sprites are painted in their own colours, so the tint goes back to white.
    r.icon->color = r.mark->color = Color{1, 1, 1, 1};
    // The images and captions are appended to the manager's lists, while each sprite pair is
    // overwritten.
    icons.emplace_back(r.icon);
    iconSprites = {Sprite::MakeIcon(icon).Painted(look::tileWaitingLetter),
                   Sprite::MakeIcon(icon).Painted(look::primaryPressed)};
    marks.emplace_back(r.mark);
    // Cross first, tick second: the analytics row and the eye settings fill their pairs in the
    // same order.
    markSprites = {Sprite::MakeIcon(Icon::Close, 0.14f).Painted(look::tileWaitingLetter),
                   Sprite::MakeIcon(Icon::Check, 0.14f).Painted(look::success)};
    captions.emplace_back(r.caption->gameObject()->GetComponent<LanguageSetterText>());
}

/// The analytics row: the player's switch, shown as the sound switches are.
void AnalyticsRow(GameObject* card, int index, SoundManager* s) {
    Row r = MakeRow(card, "Analytics", GameIcons::Chart, look::textDark, "u_analytics_on", index);
    r.icon->color = r.mark->color = Color{1, 1, 1, 1};
    auto* view = card->FindBuilt("Analytics")->AddComponent<AnalyticsSwitch>();
    // Copied once here, so the sound manager needs its analytics manager before this screen is
    // built.
    view->analyticsManager = s->analyticsManager;
    view->icon = r.icon;
    view->mark = r.mark;
    view->caption = r.caption->gameObject()->GetComponent<LanguageSetterText>();
    view->iconSprites = {Sprite::MakeIcon(GameIcons::Chart).Painted(look::tileWaitingLetter),
                         Sprite::MakeIcon(GameIcons::Chart).Painted(look::primaryPressed)};
    view->markSprites = {Sprite::MakeIcon(Icon::Close, 0.14f).Painted(look::tileWaitingLetter),
                         Sprite::MakeIcon(Icon::Check, 0.14f).Painted(look::success)};
    Ref<AnalyticsSwitch> ref = view;
    r.button->onClick.AddListener([ref] {
        if (ref) ref->Toggle();
    });
}

void BuildSwitches(GameObject* screen, SoundManager* s) {
    // The card is sized for all six rows, but only rows 0 to 2 are filled here; `BuildEyes` adds 3
    // to 5 to the same card.
    GameObject* card = SettingsCard(screen, "Switches", switchRows, 152);
    // The lists with "Woodens" in their names receive the marks at the row's right end, the plain
    // ones the icons.
    SwitchRow(card, "Sound", Icon::Sound, "u_sound_on", 0, s->soundImages, s->soundSprites,
              s->soundImageWoodens, s->soundSpriteWoodens, s->soundTexts);
    SwitchRow(card, "Music", Icon::Music, "u_music_on", 1, s->musicImages, s->musicSprites,
              s->musicImageWoodens, s->musicSpriteWoodens, s->musicTexts);
    Ref<SoundManager> ref = s;
    card->FindBuilt("Sound")->GetComponent<Button>()->onClick.AddListener([ref] {
        if (ref) ref->ChangeSoundState();
    });
    card->FindBuilt("Music")->GetComponent<Button>()->onClick.AddListener([ref] {
        if (ref) ref->ChangeMusicState();
    });
    AnalyticsRow(card, 2, s);
}

/// The settings for the eyes under the sound switches: each row says its state, the two switches
/// with a mark too.
void BuildEyes(GameObject* card, GameObject* root) {
    auto* eyes = root->AddComponent<EyesightSettings>();
    // Static because the component keeps only its address, which has to stay valid after this
    // function returns.
    static const HighContrastTheme highContrast;
    eyes->highContrastTheme = &highContrast;
    Row size = MakeRow(card, "TextSize", GameIcons::TextSize, look::textDark, "eyes_text_100", 3);
    size.mark->gameObject()->SetActive(false);  // its caption says the size; the row steps on
    Row contrast =
        MakeRow(card, "Contrast", GameIcons::Contrast, look::textDark, "eyes_contrast_off", 4);
    Row motion = MakeRow(card, "Motion", GameIcons::Motion, look::textDark, "eyes_motion_off", 5);
    eyes->textSizeCaption = size.caption->gameObject()->GetComponent<LanguageSetterText>();
    eyes->contrastCaption = contrast.caption->gameObject()->GetComponent<LanguageSetterText>();
    eyes->motionCaption = motion.caption->gameObject()->GetComponent<LanguageSetterText>();
    eyes->contrastMark = contrast.mark;
    eyes->motionMark = motion.mark;
    contrast.mark->color = motion.mark->color = Color{1, 1, 1, 1};
    eyes->markSprites = {Sprite::MakeIcon(Icon::Close, 0.14f).Painted(look::tileWaitingLetter),
                         Sprite::MakeIcon(Icon::Check, 0.14f).Painted(look::success)};
    Ref<EyesightSettings> ref = eyes;
    size.button->onClick.AddListener([ref] {
        if (ref) ref->NextTextSize();
    });
    contrast.button->onClick.AddListener([ref] {
        if (ref) ref->SwitchHighContrast();
    });
    motion.button->onClick.AddListener([ref] {
        if (ref) ref->SwitchReducedMotion();
    });
}

void BuildGeneral(GameObject* screen, GameContext& game) {
    const bool rating =
        AppController::settings().hasStorePage;  // with no store page there is nothing to rate on
    // The first card starts at 152 and is 48 + 6 * 72 = 480 high, so this one begins at 632 plus
    // the gap.
    GameObject* card = SettingsCard(screen, "General", rating ? 4 : 3,
                                    152 + 48 + switchRows * rowHeight + look::gapLarge);
    Row language = MakeRow(card, "Language", Icon::Globe, look::info, "language", 0);
    GameContext::Bind(language.button,
                      [](AppController& m) { m.popups().LanguageSelectPopup(true); });
    // The language in effect, by its own name, beside the chevron.
    Text* name =
        KeyLabel(language.button->gameObject(), "Name", "language_self", look::smallSize,
                 look::info, {160, 40}, {-150, 0}, TextAnchor::MiddleRight, FontWeight::Heavy);
    // Anchored to the right edge, the box ends 70 from it, just short of the mark, which begins at
    // 60.
    name->gameObject()->transform().setAnchors({1, 0.5f}, {1, 0.5f});
    name->raycastTarget = false;
    // The button gets its listener in `Build`, because the panel it opens doesn't exist yet.
    MakeRow(card, "HowToPlay", GameIcons::Hint, look::hints, "tutorial_how_to_play",
            1);  // opens the panel over the screen
    if (rating)
        GameContext::Bind(MakeRow(card, "RateUs", Icon::Star, look::warning, "rate_us", 2).button,
                          [](AppController& m) { m.RateUs(); });
    // Without the rating row this one moves up to index 2, matching the card's height of three
    // rows.
    game.ChangeScreen(
        MakeRow(card, "Credits", Icon::User, look::spins, "credits", rating ? 3 : 2).button,
        "Credits");
}

void BuildFooter(GameObject* screen, GameContext& game) {
    // Dereferenced during the build, so the controller must already exist.
    AppController& m = *game.maintainer;
    GameObject* footer = Node(screen, "Footer", {656, 250}, {0, 24}, {0.5f, 0});
    footer->transform().setPivot({0.5f, 0});
    GameContext::Bind(SecondaryButton(footer, "Quit", "quit", {0, 200}, 360, {0.5f, 0}),
                      [](AppController& mm) { mm.popups().ExitConfirmPopup(true); });
    game.LegalLinks(footer, -15);
    // The app controller writes the line ("Version 1.0") at every language switch.
    Text* version =
        Label(footer, "Version", "", look::smallSize, look::textSecondary, {400, 36}, {0, -80});
    m.refs.appVersionText = version->gameObject()->AddComponent<LanguageSetterText>();
    m.refs.appVersionText->text = version;  // written before the hidden screen first wakes
}

}  // namespace

void SettingsPanel::Build(GameContext& game) {
    GameObject* screen = game.AddHeadedScreen("Settings", "settings");
    // Swiping is given the heading bar's own back button, which `AddHeadedScreen` has just made.
    SwipeBack(screen, screen->FindBuilt("HeadingBar/Back")->GetComponent<Button>());
    BuildSwitches(screen, game.sound);
    // Needs the card from `BuildSwitches`, found by its name.
    BuildEyes(screen->FindBuilt("Switches"), game.root);
    BuildGeneral(screen, game);
    BuildFooter(screen, game);
    // On a tall screen the two cards come down to share the height with the footer.
    SpreadOverTallScreen(screen, {{"Switches"}, {"General"}});
    // How to play lies over everything of the screen.
    Ref<GameObject> howToPlay = HowToPlayPanel::Build(screen);
    // Found by path, so renaming the card or the row breaks this lookup. The listener holds a Ref,
    // and a tap does nothing once the panel is gone.
    screen->FindBuilt("General/HowToPlay")
        ->GetComponent<Button>()
        ->onClick.AddListener([howToPlay] {
            if (GameObject* g = howToPlay.get()) g->SetActive(true);
        });
}

}  // namespace hh
