/*
 * Builds the main menu: counters and settings at the top, the player's name and score, the logo
 * and name honeycomb, the play button, a row of six round buttons and the legal links. Texts that
 * change later are registered in the app controller's refs or given to a component that fills
 * them, so nothing here updates them. Buttons either change the screen by name or call the app
 * controller when pressed.
 */
#include "scene/MainMenuPanel.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "game/app/AppController.h"
#include "game/career/CareerProgressText.h"
#include "game/localization/LanguageSetterImage.h"
#include "game/state/ContentGetter.h"
#include "game/ui/GameIcons.h"
#include "game/ui/NameHoneycomb.h"
#include "game/ui/SharedFontSize.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

constexpr int captionSize = 20;  // the captions under the round buttons
// The six round buttons spread over the row's width (24 in from the screen's sides), each
// caption as wide as a button's share less a gap of 10, which keeps two captions apart.
constexpr float kRowWidth = 720 - 2 * look::gapLarge,
                kRoundStep = (kRowWidth - look::iconButton) / 5;
// The row is 720 - 48 = 672 wide, so the button centres stand (672 - 88) / 5 = 116.8 apart and a
// caption may be 106.8 wide.
constexpr float kCaptionWidth = kRoundStep - 10;

void BuildTopBar(GameObject* menu, GameContext& game) {
    AppController& m = *game.maintainer;
    // The chips are 170, 130 and 130 wide, and each offset adds the previous width and a gap of
    // 16: 0, 186, 332. Changing a width shifts the chips after it.
    Text* diamonds =
        CounterChip(menu, "Diamonds", GameIcons::Diamond, look::diamonds, {look::margin, -32}, 170);
    m.refs.diamondTexts.emplace_back(diamonds);
    // CounterChip returns the number's text; its parent is the chip itself, which is what should
    // react to a tap.
    game.ChipOpensMarket(diamonds->gameObject()->parent(), "MainMenu");
    Text* hints =
        CounterChip(menu, "Hints", GameIcons::Hint, look::hints, {look::margin + 186, -32}, 130);
    m.refs.hintTexts.emplace_back(hints);
    game.ChipOpensMarket(hints->gameObject()->parent(), "MainMenu", 1);
    Text* passes =
        CounterChip(menu, "Passes", GameIcons::Pass, look::passes, {look::margin + 332, -32}, 130);
    m.refs.passTexts.emplace_back(passes);
    game.ChipOpensMarket(passes->gameObject()->parent(), "MainMenu", 0);
}

void BuildPlayer(GameObject* menu, AppController& m) {
    GameObject* row = Node(menu, "Player", {656, 60}, {0, -124}, {0.5f, 1});
    row->transform().setPivot({0.5f, 1});
    // The icon is placed from the row's left end: a centre at 18 with a width of 36 sits flush
    // with the edge. The name then runs from 50 to 450.
    auto* user = Node(row, "UserIcon", {36, 36}, {18, 0}, {0, 0.5f})->AddComponent<Image>();
    user->sprite = Sprite::MakeIcon(Icon::User);
    user->color = look::textSecondary;
    user->raycastTarget = false;
    m.refs.usernameText = Label(row, "Username", "", look::counterSize, look::textDark, {400, 48},
                                {250, 0}, TextAnchor::MiddleLeft);
    m.refs.usernameText->gameObject()->transform().setAnchors({0, 0.5f}, {0, 0.5f});
    // Placed from the right end: the score takes the last 90, and the trophy covers 136 to 100
    // from the edge, which leaves 10 between them.
    auto* trophy = Node(row, "ScoreIcon", {36, 36}, {-118, 0}, {1, 0.5f})->AddComponent<Image>();
    trophy->sprite = Sprite::MakeIcon(Icon::Trophy);
    trophy->color = look::hints;
    trophy->raycastTarget = false;
    m.refs.scoreText = Label(row, "Score", "0", look::counterSize, look::textDark, {90, 48},
                             {-45, 0}, TextAnchor::MiddleRight, FontWeight::Heavy);
    m.refs.scoreText->gameObject()->transform().setAnchors({1, 0.5f}, {1, 0.5f});
}

/// The logo over a honeycomb of the game's own name in the language in effect, its first word lit.
void BuildLogo(GameObject* menu) {
    GameObject* logo = Node(menu, "Logo", {520, 170}, {0, -200}, {0.5f, 1});
    logo->transform().setPivot({0.5f, 1});
    auto* image = logo->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    // No sprite is set here; the picture comes from the "logo" key, so it can differ by language.
    // Its proportions are kept inside the 520 by 170 box.
    logo->AddComponent<LanguageSetterImage>()->key = "logo";
    // Clear of the section's name under it at every text size.
    auto* comb = Node(menu, "Honeycomb", {460, 350}, {0, 78})->AddComponent<NameHoneycomb>();
    // The honeycomb decides letters, sizes and places, while this callback decides how a tile
    // looks. It captures nothing, so it can be called again at any time, with tile state 1 for a
    // lit letter.
    comb->makeTile = [](GameObject* parent, const std::string& letter, float size, Vec2 position,
                        bool lit) { Tile(parent, "Tile", letter, size, position, lit ? 1 : 0); };
}

void BuildPlay(GameObject* menu, GameContext& game) {
    GameObject* place = Node(menu, "Progress", {656, 56}, {0, 486}, {0.5f, 0});
    auto* section = place->AddComponent<CareerProgressText>();
    // Two of these components serve the menu: this one is set to the section's name, while the one
    // on the play button keeps its default mode and is given the content getter.
    section->shows = CareerProgressText::Shows::SectionName;
    section->text = Label(place, "Section", "", look::bodySize, look::textSecondary, {600, 48});
    Button* play = PrimaryButton(menu, "Play", "play", {0, 388}, 440, {0.5f, 0});
    GameObject* p = play->gameObject();
    p->transform().setSizeDelta({440, 128});
    // The label moves up 16 to make room for the level line, which is 34 high and centred 32 below
    // the middle. That line ends at -49, inside the button's lower edge at -64.
    p->FindBuilt("Label")->transform().setAnchoredPosition({0, 16});
    auto* level = p->AddComponent<CareerProgressText>();
    level->text = Label(p, "Level", "", look::smallSize, look::onPrimary, {380, 34}, {0, -32});
    level->content = game.root->GetComponent<ContentGetter>();
    // Taps on the level line must reach the button under it.
    level->text->raycastTarget = false;
    // Screens are addressed by name: this one has to match the name LevelPanel gives its screen.
    game.ChangeScreen(play, "Level");
    KeyShortcuts(play, {Key::Enter, Key::Space});  // on a desktop the keyboard starts the level too
}

void BuildRoundButtons(GameObject* menu, GameContext& game) {
    struct Round {
        const char* name;
        const char* key;
        Icon icon;
        Color color;
    };
    // The order matters twice: it is the order on screen from left to right, and the wiring after
    // the loop picks buttons by index. Moving an entry means changing those indices too.
    const Round rounds[] = {{"Map", "map", Icon::Map, look::primaryPressed},
                            {"Market", "market", Icon::Cart, look::diamonds},
                            {"Wheel", "wheel", GameIcons::Wheel, look::spins},
                            {"Leaderboard", "leaderboard_caption", Icon::Trophy, look::hints},
                            {"Language", "language", Icon::Globe, look::info},
                            {"Share", "share_button", Icon::Share, look::success}};
    GameObject* row = Node(menu, "Buttons", {kRowWidth, 150}, {0, 190}, {0.5f, 0});
    // The captions share one size, the one at which the longest fits; short words (the
    // trophy's "Ranking") leave it room to grow with the player's text size.
    auto* captions = row->AddComponent<SharedFontSize>();
    captions->fontSize = captionSize;
    Button* buttons[6];
    for (int i = 0; i < 6; ++i) {
        // Centres the six buttons on the row: x runs from -2.5 to 2.5 steps, that is -292 to 292,
        // and half a button more reaches the row's ends at 336.
        float x = (float(i) - 2.5f) * kRoundStep;
        buttons[i] = IconButton(row, rounds[i].name, rounds[i].icon, {x, 20}, rounds[i].color);
        // The caption is a child of its button, 40 high and centred 68 below it, so it begins 4
        // under the button's edge at 44.
        Text* caption = KeyLabel(buttons[i]->gameObject(), "Caption", rounds[i].key, captionSize,
                                 look::textDark, {kCaptionWidth, 40}, {0, -68});
        caption->raycastTarget = false;
        captions->texts.emplace_back(caption);
    }
    game.ChangeScreen(buttons[0], "Map");
    game.ChangeScreen(buttons[1], "Market", "MainMenu");
    game.ChangeScreen(buttons[2], "Wheel");
    Text* spins = Badge(buttons[2]->gameObject(), look::spins);
    game.maintainer->refs.spinTexts.emplace_back(spins);
    // The badge is registered as well as its number, so it can be shown or hidden as a whole.
    game.maintainer->refs.spinBadges.emplace_back(spins->gameObject()->parent());
    // These three get the app controller as an argument and call leaderboard(), popups() or
    // ShareApp() on the press, not while the menu is being built.
    GameContext::Bind(buttons[3], [](AppController& m) { m.leaderboard().Open(); });
    GameContext::Bind(buttons[4], [](AppController& m) { m.popups().LanguageSelectPopup(true); });
    GameContext::Bind(buttons[5], [](AppController& m) { m.ShareApp(); });
}

void BuildLegal(GameObject* menu, GameContext& game) {
    GameObject* legal = Node(menu, "Legal", {656, 56}, {0, 56}, {0.5f, 0});
    game.LegalLinks(legal, 0);
}

/// What the back key presses on the menu: the question before the game ends. Never seen.
void BuildExitGame(GameObject* menu) {
    GameObject* holder = menu->AddChild("ExitGame");
    // On an inactive object the button takes no touches and serves just as a holder for its
    // listener, which asks for confirmation and does not end the game itself.
    holder->SetActive(false);
    GameContext::Bind(holder->AddComponent<Button>(),
                      [](AppController& m) { m.popups().ExitConfirmPopup(true); });
}

}  // namespace

void MainMenuPanel::Build(GameContext& game) {
    GameObject* menu = game.AddScreen("MainMenu");
    // AddScreen supplies the canvas group; keeping it in refs lets the app controller act on the
    // whole menu at once.
    game.maintainer->refs.menuCanvasGroup = menu->GetComponent<CanvasGroup>();
    BuildTopBar(menu, game);
    // The centre lies 32 + 44 = 76 from the right side, so the 88 wide button ends at the margin,
    // well clear of the last counter chip.
    game.ChangeScreen(
        IconButton(menu, "Settings", Icon::Gear, {-look::margin - 44, -64}, look::textDark, {1, 1}),
        "Settings");
    BuildPlayer(menu, *game.maintainer);
    BuildLogo(menu);
    BuildPlay(menu, game);
    BuildRoundButtons(menu, game);
    BuildLegal(menu, game);
    BuildExitGame(menu);
}

}  // namespace hh
