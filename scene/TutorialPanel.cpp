#include "scene/TutorialPanel.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FillScreen.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/PointerTrigger.h"
#include "game/ads/AdsManager.h"
#include "game/app/AppController.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/LanguageSetterText.h"
#include "game/navigation/BackEntry.h"
#include "game/puzzle/KeyboardPlay.h"
#include "game/tutorial/TutorialGuide.h"
#include "game/tutorial/TutorialLevelScreen.h"
#include "game/tutorial/TutorialSkipper.h"
#include "game/ui/GameIcons.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"
#include "scene/puzzle/BoardLayout.h"

namespace hh {

namespace {

using namespace widgets;

constexpr float bubbleWidth = 520, bubbleHeight = 136;
// The steps the player reads (and taps on); at the others the guidance waits for the board.
constexpr int readingSteps[] = {0, 1, 2, 5, 7, 10};

/// A round corner button with a "Free" pill under it: the tutorial spends no stock. The hand
/// comes down onto the button from above, so the pill below stays in sight.
GameObject* FreeButton(GameObject* parent, const char* name, Icon icon, Color color, Vec2 position,
                       Vec2 anchor) {
    Button* b = IconButton(parent, name, icon, position, color, anchor);
    b->gameObject()->transform().setSizeDelta({112, 112});
    b->gameObject()->FindBuilt("Icon")->transform().setSizeDelta({60, 60});
    GameObject* pill = Node(b->gameObject(), "Free", {104, 36}, {0, -6}, {0.5f, 0});
    auto* face = pill->AddComponent<Image>();
    face->sprite = Sprite::RoundedRect(18).Painted(color, look::onDark, 3);
    face->raycastTarget = false;
    KeyLabel(pill, "Label", "tutorial_free", look::smallSize - 4, look::onPrimary, {92, 30}, {},
             TextAnchor::MiddleCenter, FontWeight::Heavy)
        ->raycastTarget = false;
    return b->gameObject();
}

void BuildBottom(GameObject* screen, TutorialLevelScreen* board, TutorialGuide* tutorial) {
    GameObject* bottom = Node(screen, "Bottom", {720, 220}, {0, 0}, {0.5f, 0});
    bottom->transform().setPivot({0.5f, 0});
    Ref<TutorialLevelScreen> ref = board;
    GameObject* hint =
        FreeButton(bottom, "Hint", GameIcons::Hint, look::hints, {look::margin + 56, 96}, {0, 0});
    hint->GetComponent<Button>()->onClick.AddListener([ref] {
        if (ref) ref->UseHint();
    });
    GameObject* pass =
        FreeButton(bottom, "Pass", GameIcons::Pass, look::passes, {-look::margin - 56, 96}, {1, 0});
    pass->GetComponent<Button>()->onClick.AddListener([ref] {
        if (ref) ref->UsePass();
    });
    // Ctrl+H and Ctrl+P as on a level, where a tap could reach the button.
    for (auto [button, key] : {std::pair{hint, Key::CtrlH}, std::pair{pass, Key::CtrlP}}) {
        auto* shortcut = button->AddComponent<KeyShortcut>();
        shortcut->key = key;
        shortcut->button = button->GetComponent<Button>();
    }
    board->board->refs.particleHintSpawnPos =
        Node(screen, "HintSpawn", {0, 0}, {look::margin + 56, 96}, {0, 0});
    tutorial->gameHint = hint;
    tutorial->gamePass = pass;
}

Image* HandPart(GameObject* parent, const char* name, Vec2 size, Vec2 position, float radius) {
    GameObject* g = Node(parent, name, size, position);
    auto* img = g->AddComponent<Image>();
    img->sprite = Sprite::RoundedRect(radius).Painted(look::card, look::textDark, 4);
    img->raycastTarget = false;
    return img;
}

/// The hand's shape around its fingertip (the origin): hanging below it (`side` 1) or, mirrored,
/// standing over it (`side` -1). Upright shapes keep their edges smooth.
GameObject* HandShape(GameObject* hand, const char* name, float side) {
    GameObject* shape = Node(hand, name, {0, 0});
    auto at = [side](float x, float y) { return Vec2{x, y * side}; };
    HandPart(shape, "Thumb", {24, 50}, at(-22, -100), 12);
    HandPart(shape, "Palm", {78, 82}, at(20, -112), 28)->shadow = true;
    HandPart(shape, "Finger", {30, 88}, at(0, -44), 15);
    for (int i = 0; i < 3; ++i)
        HandPart(shape, "Knuckle", {24, 34}, at(float(i) * 20 + 16, -78), 12);
    auto* cuff = HandPart(shape, "Cuff", {70, 24}, at(20, -160), 8);
    cuff->sprite = Sprite::RoundedRect(8).Painted(look::primary, look::textDark, 4);
    return shape;
}

/// The pointing hand: its fingertip is the object's position, a ring marks the touch. It
/// points up at the tiles from below and down at the bottom buttons from above.
GameObject* BuildHand(GameObject* screen, TutorialGuide* tutorial) {
    GameObject* hand = Node(screen, "Hand", {0, 0});
    auto* ring = Node(hand, "Ring", {64, 64})->AddComponent<Image>();
    ring->sprite = Sprite::Circle().Painted(Color{1, 1, 1, 0.35f}, look::primary, 5);
    ring->raycastTarget = false;
    tutorial->handFromBelow = HandShape(hand, "Shape", 1);
    GameObject* above = HandShape(hand, "ShapeAbove", -1);
    above->SetActive(false);
    tutorial->handFromAbove = above;
    hand->SetActive(false);
    return hand;
}

/// The describer: the step control over the whole screen (a tap goes on) and the bubble on its
/// anchor.
void BuildDescriber(GameObject* screen, TutorialGuide* tutorial) {
    GameObject* root = screen->AddChild("Describer");
    root->transform().Stretch();
    GameObject* control = root->AddChild("StepControl");
    control->transform().Stretch();
    control->AddComponent<FillScreen>();  // on a wide window the veil reaches the window's edges
    auto* veil = control->AddComponent<Image>();
    veil->color = Color{0.16f, 0.1f, 0.04f, 0.22f};
    Button* step = control->AddComponent<Button>();
    step->targetGraphic = veil;
    Pop(step, 0);  // the whole screen: a tap on it sounds but nothing shrinks
    Ref<TutorialGuide> ref = tutorial;
    step->onClick.AddListener([ref] {
        if (ref) ref->GameTutorialStep();
    });
    // On a desktop Enter or Space goes on as a tap does.
    for (Key key : {Key::Enter, Key::Space}) {
        auto* shortcut = control->AddComponent<KeyShortcut>();
        shortcut->key = key;
        shortcut->button = step;
    }
    auto* skipper = control->AddComponent<TutorialSkipper>();
    skipper->tutorialManager = tutorial;
    tutorial->skipper = skipper;

    Image* bubble = Card(root, "Bubble", {bubbleWidth, bubbleHeight}, {0, 0});
    bubble->raycastTarget = false;
    GameObject* b = bubble->gameObject();
    auto* stripe =
        Node(b, "Stripe", {10, bubbleHeight - 40}, {22, 0}, {0, 0.5f})->AddComponent<Image>();
    stripe->sprite = Sprite::RoundedRect(5);
    stripe->color = look::primary;
    stripe->raycastTarget = false;
    Text* text = KeyLabel(b, "Text", "tut_game_0", look::bodySize, look::textDark,
                          {bubbleWidth - 84, bubbleHeight - 28}, {16, 0}, TextAnchor::MiddleLeft);
    text->minSize = 20;
    text->raycastTarget = false;
    tutorial->gameDescriberText = text->gameObject()->GetComponent<LanguageSetterText>();
    GameObject* mark = Node(b, "TapMark", {250, 38}, {-24, 0}, {1, 0});
    auto* pill = mark->AddComponent<Image>();
    pill->sprite = Sprite::RoundedRect(19);
    pill->color = look::primary;
    pill->raycastTarget = false;
    KeyLabel(mark, "Label", "tutorial_tap_to_continue", look::smallSize - 4, look::onPrimary,
             {232, 30}, {}, TextAnchor::MiddleCenter, FontWeight::Heavy)
        ->raycastTarget = false;
    mark->transform().setPivot({1, 0.75f});  // mostly below the card, clear of a third line of text
    tutorial->stepMark = mark;
    tutorial->gameDescriberRoot = root;
    tutorial->gameDescriberObject = b;
    // The anchors, where the describer is wanted: 0 bottom centre, 1 under the question, 2
    // under the word rows, 3 beside the hint button (the pass is hidden then), 4 over the pass
    // button (both are shown). It stands at the clear height nearest its anchor.
    const std::pair<Vec2, Vec2> anchors[] = {
        {{0, 150}, {0.5f, 0}},
        {{0, -330}, {0.5f, 1}},
        {{0, -440}, {0.5f, 1}},
        {{look::margin + 112 + 16 + bubbleWidth / 2, 110}, {0, 0}},
        {{-look::margin - bubbleWidth / 2, bottomBarHeight + 8 + bubbleHeight / 2}, {1, 0}}};
    for (size_t i = 0; i < std::size(anchors); ++i)
        tutorial->gameDescTranforms.emplace_back(
            Node(root, "Anchor" + std::to_string(i), {0, 0}, anchors[i].first, anchors[i].second));
    tutorial->readingSteps.insert(std::begin(readingSteps), std::end(readingSteps));
    root->SetActive(false);
}

/// The level number at the top and the skip control at the top right.
void BuildHeading(GameObject* screen, TutorialLevelScreen* board, TutorialGuide* tutorial) {
    Text* level = Label(screen, "Level", "", look::headingSize, look::textDark, {380, 64}, {0, -64},
                        TextAnchor::MiddleCenter, FontWeight::Heavy);
    level->gameObject()->transform().setAnchors({0.5f, 1}, {0.5f, 1});
    board->levelText = level;
    Ref<TutorialGuide> ref = tutorial;
    Button* skip =
        SecondaryButton(screen, "Skip", "tutorial_skip", {-look::margin - 84, -64}, 168, {1, 1});
    skip->onClick.AddListener([ref] {
        if (TutorialGuide* t = ref.get())
            if (TutorialSkipper* s = t->skipper.get()) s->SkipEntireTutorial();
    });
    screen->AddComponent<BackEntry>()->backButton =
        skip;  // the back key leaves it as the skip does
}

/// The screen is ready for input once the transition has opened over it and the hive is in.
void ReadyWhenShown(GameObject* screen) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "tutorialReady";
    clip->length = 1;
    clip->Event(1, "TutReady");
    auto* motion = screen->AddComponent<Animation>();
    motion->playAutomatically = true;
    motion->setClip(clip);
}

}  // namespace

void TutorialPanel::Build(GameContext& game, TutorialGuide* tutorial, ContentBook content) {
    GameObject* screen = game.AddScreen("Tutorial");
    auto* board = screen->AddComponent<Board>();
    auto* level = screen->AddComponent<TutorialLevelScreen>();
    level->PlayOn(*board);
    screen->AddComponent<KeyboardPlay>()->board = board;  // words are typed as in a career level
    level->gameData = std::move(content);
    board->refs.mainCanvas = game.root->GetComponent<Canvas>();
    board->refs.soundManager = game.sound;
    board->refs.adsManager = game.maintainer->refs.adsManager;
    level->tutorialManager = tutorial;
    tutorial->careerTutManager = level;
    GameObject* area = screen->AddChild("Game");
    area->transform().Stretch();
    GameObject* touch = BoardLayout::Build(area, board, 180);
    auto* trigger = touch->AddComponent<PointerTrigger>();
    Ref<TutorialLevelScreen> ref = level;
    trigger->onPointerDown.AddListener([ref] {
        if (ref) ref->OnMouseBackgroundDown();
    });
    trigger->onPointerClick.AddListener([ref] {
        if (ref) ref->OnMouseBackgroundClicked();
    });
    BuildBottom(screen, level, tutorial);
    BuildDescriber(screen, tutorial);
    tutorial->handObject =
        BuildHand(screen, tutorial);  // over the describer: never hidden under a bubble
    BuildHeading(screen, level, tutorial);
    ReadyWhenShown(screen);
    // It comes up at once (a first run shows it as the game's first screen); its end
    // leads behind the transition to where it was started: the main menu, or the
    // settings when it is replayed from how to play.
    tutorial->careerContinueButton = game.RouteReturningWhereOpened("Tutorial");
    GameObject* back = screen->AddChild("Leave");
    back->SetActive(false);
    Button* leave = back->AddComponent<Button>();
    game.BackReturns(leave, "Tutorial");
    tutorial->careerBackButton = leave;
}

}  // namespace hh
