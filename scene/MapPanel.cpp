/*
 * Builds the map screen as a tree of game objects and stores the pieces in the fields of its
 * CareerMap component. BuildScroll has to run first, because the backdrop listens to the scroll it
 * stores, the popup takes the canvas group it stores, and the artwork, milestones and marker go on
 * the content it returns. The order of creation is also the stacking order: the milestones and the
 * marker come after the artwork, and the input blocker and the popup after the views. The
 * listeners added here hold Ref handles and check them when they fire, so they do nothing once
 * their target is gone.
 */
#include "scene/MapPanel.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/career/CareerMap.h"
#include "game/localization/LanguageSetterText.h"
#include "game/navigation/BackBlocker.h"
#include "game/state/CareerTables.h"
#include "game/state/DeviceFacts.h"
#include "game/ui/ScrollParallax.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/MapArtwork.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

constexpr float kHeadingHeight = 128;

/// Where the map's views begin below the top: under the heading bar, which a tall phone moves down.
float TopInset() { return kHeadingHeight + (DeviceFacts::isTallScreen() ? look::notchInset : 0); }

/// The look switch of a milestone: it swells, shrinks away, changes at its smallest and pops back.
ClipRef MilestoneSwitchClip() {
    AnimationClip c;
    c.name = "milestone_switch";
    c.Curve(AnimProperty::Scale, AnimationCurve({{0, 1, 0, 0},
                                                 {0.14f, 1.18f, 0, 0},
                                                 {0.3f, 0.05f, 0, 0},
                                                 {0.48f, 1.12f, 0, 0},
                                                 {0.62f, 1, 0, 0}}));
    // Falls on the key where the scale is 0.05, so the change of look is hardly seen. Move the key
    // and the event together.
    c.Event(0.3f, "ChangeState");
    return std::make_shared<const AnimationClip>(std::move(c));
}

/// A mark of one look at the milestone's top right (the finished check) or around it.
GameObject* Mark(GameObject* milestone, const char* name, Vec2 size, Vec2 at, Sprite sprite,
                 Color color) {
    GameObject* g = Node(milestone, name, size, at);
    auto* image = g->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // A mark lies over the milestone's button and must not take its presses.
    image->raycastTarget = false;
    return g;
}

// Builds chapter k, counted from 0 and shown as k + 1. The sprites, colours and marks of the
// finished, current and locked looks are handed to ChapterMilestone, and the image gets no sprite
// here. The switch clip is one object shared by the milestones.
ChapterMilestone* BuildMilestone(GameObject* content, int k, const ClipRef& switchClip) {
    GameObject* g = Node(content, "Milestone" + std::to_string(k + 1), {128, 112},
                         MapArtwork::OnContent(MapArtwork::MilestoneAt(k)), {0, 1});
    auto* image = g->AddComponent<Image>();
    image->shadow = true;
    auto* button = g->AddComponent<Button>();
    button->targetGraphic = image;
    button->pressedColor = look::pressedOnCard;
    Pop(button);
    g->AddComponent<Animation>()->setClip(switchClip);
    auto* m = g->AddComponent<ChapterMilestone>();
    m->mileStoneImage = image;
    m->mileStoneSpriteFinished =
        Sprite::Hexagon(0.14f).Painted(look::primary, look::primaryPressed, 5);
    m->mileStoneSpriteCurrent = Sprite::Hexagon(0.14f).Painted(look::card, look::primary, 9);
    m->mileStoneSpriteLocked = Sprite::Circle().Painted(look::tileWaiting, Color::Hex(0xC9BFAE), 4);
    m->colorFinished = look::onPrimary;
    m->colorLocked = look::accentText;
    GameObject* ring =
        Mark(g, "Ring", {168, 146}, {},
             Sprite::Hexagon(0.14f).Painted({1, 1, 1, 0}, look::primary, 5), {1, 1, 1, 0.8f});
    // The ring pulses on its own object, so its scale does not fight with the switch clip's scale
    // on the milestone. Even at its smallest, 168 * 0.94 = 158 wide, it stays outside the tile of
    // 128. The curve begins and ends at 0.94, so the loop has no jump.
    auto* pulse = ring->AddComponent<Animation>();
    AnimationClip beat;
    beat.name = "milestone_ring";
    beat.loop = true;
    beat.Curve(AnimProperty::Scale,
               AnimationCurve({{0, 0.94f, 0, 0}, {0.8f, 1.06f, 0, 0}, {1.6f, 0.94f, 0, 0}}));
    pulse->setClip(std::make_shared<const AnimationClip>(std::move(beat)));
    pulse->playAutomatically = true;
    m->markCurrent = ring;
    m->markFinished = Mark(g, "Check", {40, 40}, {48, 36},
                           Sprite::Circle().Painted(look::success, look::onDark, 3), {1, 1, 1, 1});
    // A child of the check's disc, so it shows and hides with it.
    Mark(m->markFinished.get(), "Glyph", {24, 24}, {}, Sprite::MakeIcon(Icon::Check, 0.16f),
         look::onDark);
    m->markLocked =
        Mark(g, "Lock", {48, 48}, {}, Sprite::MakeIcon(Icon::Lock, 0.12f), look::textMuted);
    m->markLocked->GetComponent<Image>()->themeColor = look::contrast::ink;  // 7:1 in high contrast
    // Lies at the same centre as the lock, so the two are not meant to show together; the map can
    // hide the number through textObject.
    Text* number = Label(g, "Number", std::to_string(k + 1), look::headingSize, look::onPrimary,
                         {100, 64}, {}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    number->raycastTarget = false;
    m->mileStoneText = number;
    m->textObject = number->gameObject();
    return m;
}

/// The player's marker: a pin over the milestone that bobs gently.
// The pin's top at the top of its bob is MapArtwork::markerReach above the milestone (124 + 120 /
// 2).
GameObject* BuildMarker(GameObject* content) {
    // The outer node stands at the milestone's centre and is what the map receives as the marker.
    // The pin is its child, and the bob moves the pin alone, so it does not overwrite the position
    // of the marker itself.
    GameObject* mark = Node(content, "ProfileMark", {8, 8},
                            MapArtwork::OnContent(MapArtwork::MilestoneAt(0)), {0, 1});
    GameObject* pin = Node(mark, "Pin", {96, 120}, {0, 116});
    // A square of 30 turned by 45 degrees, with its corner 21 below its centre. The head is added
    // later and covers the upper part, leaving a tip that sinks to 112 - 40 - 21 = 51 above the
    // milestone's centre.
    GameObject* point =
        Mark(pin, "Point", {30, 30}, {0, -40}, Sprite::RoundedRect(6), look::primary);
    point->transform().setLocalRotation(45);
    Image* head = Mark(pin, "Head", {88, 88}, {0, 4},
                       Sprite::Circle().Painted(look::card, look::primary, 6), {1, 1, 1, 1})
                      ->GetComponent<Image>();
    head->shadow = true;
    Image* icon =
        Mark(pin, "Icon", {48, 48}, {0, 4}, Sprite::MakeIcon(Icon::User, 0.12f), look::accentText)
            ->GetComponent<Image>();
    // In high contrast an ink pin with the player in paper, as the badges are.
    point->GetComponent<Image>()->themeColor = look::contrast::ink;
    head->themeColor = look::contrast::ink;
    icon->themeColor = look::contrast::paper;
    auto* bob = mark->AddComponent<Animation>();
    AnimationClip c;
    c.name = "mark_bob";
    c.loop = true;
    // The curve gives the pin's height outright and so replaces the 116 it was built with. The
    // path has to stay equal to the child's name.
    c.Curve("Pin", AnimProperty::PositionY,
            AnimationCurve({{0, 112, 0, 0}, {0.7f, 124, 0, 0}, {1.4f, 112, 0, 0}}));
    bob->setClip(std::make_shared<const AnimationClip>(std::move(c)));
    bob->playAutomatically = true;
    return mark;
}

/// The scroll view and its tall content, under the heading bar.
GameObject* BuildScroll(GameObject* screen, CareerMap* path) {
    GameObject* view = screen->AddChild("Path");
    view->SetSiblingIndex(0);  // under the heading bar
    // The backdrop's view uses the same inset, so both windows cover the same area.
    view->transform().Stretch(0, 0, 0, TopInset());
    view->AddComponent<Image>()->color =
        Color{1, 1, 1, 0};  // takes the drags between the milestones
    view->AddComponent<RectMask2D>();
    // Switches touches for the whole map at once; closing the popup turns them back on through it.
    path->pathCanvas = view->AddComponent<CanvasGroup>();
    GameObject* content =
        Node(view, "Content", {MapArtwork::width, MapArtwork::Height()}, {0, 0}, {0.5f, 1});
    // The content hangs from the top centre of the view, which is the corner line OnContent
    // measures down from. Its width stays 720, so it sits centred in a wider window.
    content->transform().setPivot({0.5f, 1});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    path->contentScroll = scroll;
    // Despite its name this field takes the content, the object that moves, while contentScroll
    // above takes the scrolling component.
    path->scrollRect = content;
    return content;
}

/// Behind the map, a second scroll that the map's moves lead 1.3 times its own range.
void BuildBackdrop(GameObject* screen, CareerMap* path) {
    GameObject* view = screen->AddChild("Backdrop");
    // Taking index 0 after BuildScroll did pushes the map's view up to 1, so the backdrop ends up
    // behind it. Called the other way round, the backdrop would cover the map.
    view->SetSiblingIndex(0);  // behind the map
    view->transform().Stretch(0, 0, 0, TopInset());
    view->AddComponent<RectMask2D>();
    GameObject* content =
        Node(view, "Content", {MapArtwork::width, MapArtwork::backdropHeight}, {0, 0}, {0.5f, 1});
    content->transform().setPivot({0.5f, 1});
    MapArtwork::Backdrop(content);
    auto* led = view->AddComponent<ScrollRect>();
    led->content = content;
    led->setEnabled(false);  // moved only by the parallax: never dragged, never springing back
    auto* parallax = screen->AddComponent<ScrollParallax>();
    parallax->scrollRect = led;
    path->parallax = parallax;
    Ref<ScrollParallax> ref = parallax;
    path->contentScroll->onValueChanged.AddListener([ref](Vec2 v) {
        if (ScrollParallax* p = ref.get()) p->OnValueChanged(v);
    });
}

void BuildPopup(GameContext& game, GameObject* screen, CareerMap* path) {
    Popup popup = MakePopup(screen, "Popup", "", 560);
    popup.title->key.clear();
    path->popup = popup.root;
    path->levelIndexText = popup.title->gameObject()->GetComponent<Text>();
    // Anchors a label to the card's top centre, so the negative heights below count down from
    // there: the name at 124, the progress at 214 and the detail at 290.
    auto top = [](Text* t) {
        t->gameObject()->transform().setAnchors({0.5f, 1}, {0.5f, 1});
        return t;
    };
    path->levelNameText =
        top(Label(popup.card, "Name", "", look::bodySize, look::textSecondary, {520, 44}, {0, -124},
                  TextAnchor::MiddleCenter, FontWeight::Heavy));
    path->levelProgressText =
        top(Label(popup.card, "Progress", "", look::titleSize, look::accentText, {400, 84},
                  {0, -214}, TextAnchor::MiddleCenter, FontWeight::Heavy));
    Text* detail = top(KeyLabel(popup.card, "Detail", "level_current", look::bodySize,
                                look::textMuted, {520, 44}, {0, -290}));
    path->popupDetailText = detail->gameObject()->GetComponent<LanguageSetterText>();
    path->levelFinishedColor = look::successText;
    path->levelLockedColor = look::textMuted;
    path->levelCurrentColor = look::accentText;
    // This holder and the one for closing share the same spot at the card's foot, so one has to be
    // hidden while the other shows. The map gets both in order to choose.
    GameObject* play = Node(popup.card, "PlayButtons", {600, 120}, {0, 96}, {0.5f, 0});
    game.ChangeScreen(PrimaryButton(play, "Play", "play", {}, 360), "Level");
    GameObject* close = Node(popup.card, "CloseButtons", {600, 120}, {0, 96}, {0.5f, 0});
    Ref<GameObject> root = popup.root;
    // Copied here and now, so BuildScroll must already have filled pathCanvas.
    Ref<CanvasGroup> input = path->pathCanvas;
    // Shared by the Ok button and the card's own close button. Hiding the popup is not enough: if
    // the map's group was switched off while the popup was open, the map would stay deaf to
    // touches, so both flags are set again.
    auto closePopup = [root, input] {
        if (GameObject* r = root.get()) r->SetActive(false);
        if (CanvasGroup* g = input.get()) g->blocksRaycasts = g->interactable = true;
    };
    SecondaryButton(close, "Ok", "ok", {}, 360)->onClick.AddListener(closePopup);
    popup.close->onClick.AddListener(closePopup);
    path->popupPlayButtons = play;
    path->popupCloseButtons = close;
}

/// The unlock's two buttons: one keeps every touch off the screen while it plays, the
/// other takes the blocker away and leads back into the level.
void BuildUnlockButtons(GameContext& game, GameObject* screen, CareerMap* path) {
    // Covers the whole screen and, being added after the map's views, takes touches before them.
    // It starts hidden and is in force only between a press of closeRaycast and one of
    // continueGame.
    GameObject* blocker = screen->AddChild("InputBlock");
    blocker->transform().Stretch();
    blocker->AddComponent<Image>()->color = Color{1, 1, 1, 0};
    blocker->AddComponent<BackBlocker>();  // nor does the back key leave while the unlock plays
    blocker->SetActive(false);
    GameObject* holder = screen->AddChild("UnlockButtons");
    holder->SetActive(false);  // pressed by the map itself, never seen
    Ref<GameObject> block = blocker;
    Button* close = holder->AddChild("CloseRaycast")->AddComponent<Button>();
    close->onClick.AddListener([block] {
        if (GameObject* b = block.get()) b->SetActive(true);
    });
    Button* next = holder->AddChild("ContinueGame")->AddComponent<Button>();
    // Lifts the blocker on the way out. Left active, it would still cover the map the next time
    // the screen is shown.
    next->onClick.AddListener([block] {
        if (GameObject* b = block.get()) b->SetActive(false);
    });
    game.ChangeScreen(next, "Level");
    path->closeRaycast = close;
    path->continueGame = next;
}

}  // namespace

void MapPanel::Build(GameContext& game) {
    GameObject* screen = game.AddHeadedScreen("Map", "map_title");
    // The path has to match the names under which the heading bar and its back button were built.
    SwipeBack(screen, screen->FindBuilt("HeadingBar/Back")
                          ->GetComponent<Button>());  // the path's own drags scroll it
    auto* path = screen->AddComponent<CareerMap>();
    path->markMovementSpeed = 3.0f;  // about 1.5 s from one milestone to the next
    GameObject* content = BuildScroll(screen, path);
    BuildBackdrop(screen, path);
    MapArtwork::Bands(content);
    MapArtwork::Trail(content);
    MapArtwork::Decorations(content);
    MapArtwork::Banners(content);
    // The summit's honeycomb, kept as the place where the marker ends after the last chapter.
    path->summit = MapArtwork::Summit(content);
    ClipRef switchClip = MilestoneSwitchClip();
    // Added in chapter order, so an index into mileStones is the chapter's number counted from 0.
    for (int k = 0; k < int(CareerTables::careerPathChapters.size()); ++k)
        path->mileStones.emplace_back(BuildMilestone(content, k, switchClip));
    // Starts over chapter 0 and is built after the milestones, so the pin is drawn over them.
    GameObject* mark = BuildMarker(content);
    path->profileMark = mark;
    path->profileMarkRect = mark;
    BuildUnlockButtons(game, screen, path);
    // Built last, so the popup lies over the rest of the screen.
    BuildPopup(game, screen, path);
}

}  // namespace hh
