/*
 * Builds the career level screen and wires it to the components that run it. Build puts a Board, a
 * CareerLevelScreen and a KeyboardPlay on one screen object, then adds the play area, the bottom
 * buttons and two hidden cards that stand in for a level. The pieces are handed over through the
 * fields of the career screen, the board and the app controller. Presses come back as calls on the
 * career screen, through a Ref that is tested each time.
 */
#include "scene/LevelPanel.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTrigger.h"
#include "game/app/AppController.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/LanguageSetterText.h"
#include "game/puzzle/CareerLevelScreen.h"
#include "game/puzzle/KeyboardPlay.h"
#include "game/state/ContentGetter.h"
#include "game/ui/GameIcons.h"
#include "scene/ContentErrorPanel.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"
#include "scene/puzzle/BoardLayout.h"

namespace hh {

namespace {

using namespace widgets;

/// A round corner button with its count in a badge.
Button* CountedButton(GameObject* parent, const char* name, Icon icon, Color color, Vec2 position,
                      Vec2 anchor, std::vector<Ref<Text>>& counts) {
    // Position is the button's centre. With the size raised to 112 below, an offset of margin + 56
    // = 88 from a side leaves the margin of 32 free beside the button.
    Button* b = IconButton(parent, name, icon, position, color, anchor);
    b->gameObject()->transform().setSizeDelta({112, 112});
    GameObject* glyph = b->gameObject()->FindBuilt("Icon");
    glyph->transform().setSizeDelta({60, 60});
    // High contrast lifts the counter colours for the ink on badges; on the white face the mark
    // itself goes ink.
    glyph->GetComponent<Image>()->themeColor = look::contrast::ink;
    // The badge's number joins the caller's list, which for hints and passes is the same list the
    // main menu's counter chips join, so one count has several texts to update.
    counts.emplace_back(Badge(b->gameObject(), color));
    return b;
}

/// The map button shows the section's picture: a hexagon in the section's colour behind the map
/// mark.
void BuildMapButton(GameObject* bottom, GameContext& game, CareerLevelScreen* career) {
    Button* map = IconButton(bottom, "MapButton", Icon::Map, {0, 96}, look::onDark, {0.5f, 0});
    map->gameObject()->transform().setSizeDelta({112, 112});
    GameObject* picture = Node(map->gameObject(), "Section", {96, 84});
    // First among the siblings means drawn first, which puts the hexagon under the map mark.
    picture->SetSiblingIndex(0);
    auto* image = picture->AddComponent<Image>();
    image->raycastTarget = false;
    career->mapImage = image;
    // High contrast lifts the section colours: the mark on them turns ink.
    map->gameObject()->FindBuilt("Icon")->GetComponent<Image>()->themeColor = look::contrast::ink;
    // One ready-painted hexagon per section, in the order of look::sections, so an index into
    // mapSprites is a section's index. Keep the two in step when sections are added.
    for (Color c : look::sections) career->mapSprites.push_back(Sprite::Hexagon(0.16f).Painted(c));
    career->mapButton = map;
    game.ChangeScreen(map, "Map");
    KeyShortcuts(map, {Key::CtrlM});  // with Ctrl: plain letters type words
}

void BuildBottom(GameObject* screen, GameContext& game, CareerLevelScreen* career) {
    GameObject* bottom = Node(screen, "Bottom", {720, 220}, {0, 0}, {0.5f, 0});
    bottom->transform().setPivot({0.5f, 0});
    career->bottomCanvasGroup = bottom->AddComponent<CanvasGroup>();
    AppController& m = *game.maintainer;
    // The listeners outlive this function, so they copy the Ref instead of capturing the raw
    // pointer.
    Ref<CareerLevelScreen> ref = career;
    Button* hint = CountedButton(bottom, "Hint", GameIcons::Hint, look::hints,
                                 {look::margin + 56, 96}, {0, 0}, m.refs.hintTexts);
    hint->onClick.AddListener([ref] {
        if (ref) ref->UseHint();
    });
    KeyShortcuts(hint, {Key::CtrlH});
    Button* pass = CountedButton(bottom, "Pass", GameIcons::Pass, look::passes,
                                 {-look::margin - 56, 96}, {1, 0}, m.refs.passTexts);
    pass->onClick.AddListener([ref] {
        if (ref) ref->UsePass();
    });
    KeyShortcuts(pass, {Key::CtrlP});
    BuildMapButton(bottom, game, career);
    // An empty node with the same corner and offset as the hint button, marking where hint
    // particles start; move the two together. career->board is dereferenced here, so it must be
    // set before this function runs.
    career->board->refs.particleHintSpawnPos =
        Node(screen, "HintSpawn", {0, 0}, {look::margin + 56, 96}, {0, 0});
    // The bottom bar and the play area make up gamePanels. The two cards that replace a level are
    // kept out of it and have fields of their own.
    career->gamePanels.emplace_back(bottom);
}

/// What the screen shows when every level is played: a picture, the text and a retry button.
void BuildNoPanel(GameObject* screen, CareerLevelScreen* career) {
    Image* card = Card(screen, "NoPanel", {600, 620}, {0, -20});
    GameObject* c = card->gameObject();
    // Four tiles form a small honeycomb: columns 84 apart, the middle pair 48 above and below the
    // outer ones. State 1 is the lit look, and the star below lies on the lit tile at {-70, 180}.
    Tile(c, "Tile1", "", 110, {-70, 180}, 1);
    Tile(c, "Tile2", "", 110, {14, 228}, 0);
    Tile(c, "Tile3", "", 110, {14, 132}, 1);
    Tile(c, "Tile4", "", 110, {98, 180}, 0);
    auto* star = Node(c, "Star", {72, 72}, {-70, 180})->AddComponent<Image>();
    star->sprite = Sprite::MakeIcon(Icon::Star, 0.12f);
    star->color = look::onDark;
    star->raycastTarget = false;
    Text* text = KeyLabel(c, "Text", "no_level_wait", look::questionSize, look::textDark,
                          {520, 200}, {0, -20}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    // The career screen gets the localized setter, not the plain Text, so the message can be
    // changed by key and still follow the language.
    career->noPanelText = text->gameObject()->GetComponent<LanguageSetterText>();
    Ref<CareerLevelScreen> ref = career;
    PrimaryButton(c, "Retry", "no_level_retry", {0, 90}, 360, {0.5f, 0})
        ->onClick.AddListener([ref] {
            if (ref) ref->NoPanelButton();
        });
    c->SetActive(false);
    career->noPanel = c;
}

/// What the screen shows instead of a level whose content is damaged, with a way back.
void BuildContentErrorPanel(GameObject* screen, GameContext& game, CareerLevelScreen* career) {
    // An out-parameter: ContentErrorPanel::Build points it at the detail text, which is then tied
    // to a localization key.
    Text* detail = nullptr;
    GameObject* card = ContentErrorPanel::Build(screen, "ContentError", "", &detail);
    Localize(detail, "content_error_detail");
    game.ChangeScreen(PrimaryButton(card, "Back", "back", {0, 90}, 360, {0.5f, 0}), "MainMenu");
    card->SetActive(false);
    career->contentErrorPanel = card;
}

}  // namespace

void LevelPanel::Build(GameContext& game) {
    GameObject* screen = game.AddHeadedScreen("Level", "level");
    auto* board = screen->AddComponent<Board>();
    auto* career = screen->AddComponent<CareerLevelScreen>();
    // Joins the career flow to the board before anything below is built, since BuildBottom reads
    // career->board.
    career->PlayOn(*board);
    screen->AddComponent<KeyboardPlay>()->board = board;
    // These services are read once, here, so the root's components, the sound manager and the ads
    // manager must be in place before this panel is built.
    career->contentGetter = game.root->GetComponent<ContentGetter>();
    board->refs.mainCanvas = game.root->GetComponent<Canvas>();
    board->refs.soundManager = game.sound;
    board->refs.adsManager = game.maintainer->refs.adsManager;
    // The heading shows the level in play.
    GameObject* heading = screen->FindBuilt("HeadingBar/Heading");
    // Without a key the heading is no longer tied to the "level" title, which leaves its text to
    // career->levelText.
    heading->GetComponent<LanguageSetterText>()->key.clear();
    career->levelText = heading->GetComponent<Text>();
    GameObject* area = screen->AddChild("Game");
    area->transform().Stretch();
    area->SetSiblingIndex(0);  // behind the heading bar and the buttons
    GameObject* touch = BoardLayout::Build(area, board, 180);
    // Press and click on the board's touch surface are forwarded separately, so the career screen
    // can act on the finger going down as well as on the finished tap.
    auto* trigger = touch->AddComponent<PointerTrigger>();
    Ref<CareerLevelScreen> ref = career;
    trigger->onPointerDown.AddListener([ref] {
        if (ref) ref->OnMouseBackgroundDown();
    });
    trigger->onPointerClick.AddListener([ref] {
        if (ref) ref->OnMouseBackgroundClicked();
    });
    career->gamePanels.emplace_back(area);
    BuildBottom(screen, game, career);
    // Built after the play area and the buttons, the two cards are later siblings and so draw over
    // them.
    BuildNoPanel(screen, career);
    BuildContentErrorPanel(screen, game, career);
}

}  // namespace hh
