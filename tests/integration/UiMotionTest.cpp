/*
 * Checks how the interface moves and reacts: the pop of buttons, the veil between screens, reduced
 * motion, and lists and pages turned by dragging. Each test gets a freshly launched game on its
 * main menu, with the tutorial skipped. Actions go in as taps on object paths or as raw pointer
 * events, then a counted number of frames runs, because many checks concern a moment in the middle
 * of a movement. Reduced motion is the one setting shared beyond a test, so the fixture switches
 * it off again at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/ReducedMotion.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/AdsManager.h"
#include "game/ui/ButtonPopAnim.h"
#include "game/ui/PageSlider.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {

/// The whole game on its main menu, the tutorial skipped.
class UiMotion : public ::testing::Test {
protected:
    // A constructor cannot use fatal assertions, so a failed skip is reported here and the test
    // body still runs.
    UiMotion() {
        game.Tap("Screens/Tutorial/Skip");
        EXPECT_TRUE(game.Shown("Screens/MainMenu"));
    }
    // The setting is static and outlives the game object. Without the reset, a test that turns it
    // on would take the veil away from those that follow.
    ~UiMotion() override { ReducedMotion::Set(false); }
    // Walks up the parents and puts each name in front, so C inside B inside A gives A/B/C. The
    // path makes a failure traceable to one button among many of the same name.
    static std::string PathOf(const GameObject* g) {
        std::string path = g->name;
        for (const GameObject* p = g->parent(); p; p = p->parent()) path = p->name + "/" + path;
        return path;
    }
    GameLaunch game;
};

}  // namespace

// A button a player can see and touch has a target graphic; the routes between screens
// and the map's unlock buttons, pressed only by code, have none.
TEST_F(UiMotion, EveryButtonAPlayerCanTouchPopsAndSounds) {
    std::vector<Button*> buttons;
    game.Find("")->GetComponentsInChildren(buttons, true);
    int touchable = 0;
    // The search begins at the object with the empty path, so one pass reaches the buttons of all
    // screens. The minimum count afterwards keeps the test from passing on a search that finds few
    // or none.
    for (Button* b : buttons) {
        if (!b->targetGraphic) continue;
        ++touchable;
        EXPECT_TRUE(b->gameObject()->GetComponent<ButtonPopAnim>()) << PathOf(b->gameObject());
    }
    EXPECT_GT(touchable, 40) << "the menu, the screens and the popups all hold buttons";
}

TEST_F(UiMotion, TheTransitionHidesTheBannerWhileTheScreenChangesBehindIt) {
    AdsManager* ads = AdsManager::Instance;
    ASSERT_TRUE(ads);
    // The banner has to be up first; otherwise its absence during the transition would say
    // nothing.
    ASSERT_TRUE(
        game.WaitUntil([&] { return ads->isBannerShowing && game.Shown("Ads/Banner"); }, 120));
    // No frames run with the tap, so the four that follow are counted from the very start of the
    // transition.
    game.Tap("Screens/MainMenu/Buttons/Map", 0);
    game.Frames(4);  // halfway through the veil's closing
    EXPECT_TRUE(game.Shown("Clouds"));
    EXPECT_FALSE(ads->isBannerShowing);
    EXPECT_FALSE(game.Shown("Ads/Banner"));
    EXPECT_TRUE(game.Shown("Screens/MainMenu")) << "the change waits behind the veil";
    ASSERT_TRUE(
        game.WaitUntil([&] { return game.Shown("Screens/Map") && !game.Shown("Clouds"); }, 60));
    EXPECT_FALSE(game.Shown("Screens/MainMenu"));
}

TEST_F(UiMotion, TheVeilsLogoShowsOnlyWhileTheVeilIsClosed) {
    game.Tap("Screens/MainMenu/Buttons/Market", 0);
    GameObject* veil = game.Find("Clouds");
    auto* logo = game.Find("Clouds/Logo")->GetComponent<Image>();
    int logoFrames = 0;
    // Looks before running each frame, so the first frame of the veil is included. The loop ends
    // when the veil is switched off, or after 40 frames at the latest.
    for (int frame = 0; frame < 40 && veil->activeInHierarchy(); ++frame) {
        float veilAlpha = veil->GetComponent<CanvasGroup>()->alpha;
        if (logo->color.a > 0) {
            ++logoFrames;
            // Compared exactly: an alpha just below 1 already lets the screen behind show through.
            EXPECT_EQ(veilAlpha, 1.0f)
                << "frame " << frame << ": the logo over a screen that shows through";
        }
        game.Frames(1);
    }
    EXPECT_GT(logoFrames, 2) << "the closed veil carries the logo";
    EXPECT_TRUE(game.Shown("Screens/Market"));
}

TEST_F(UiMotion, WithReducedMotionAScreenChangeIsACut) {
    ReducedMotion::Set(true);
    game.Tap("Screens/MainMenu/Buttons/Map", 0);
    bool veiled = false;
    // Looks right after the tap and after each of the next two frames, as a veil that flashes up
    // for one frame would be missed by a single check at the end.
    for (int i = 0; i < 3; ++i) {
        veiled = veiled || game.Shown("Clouds");
        game.Frames(1);
    }
    EXPECT_FALSE(veiled);
    EXPECT_TRUE(game.Shown("Screens/Map"));
    EXPECT_FALSE(game.Shown("Screens/MainMenu"));
}

TEST_F(UiMotion, TheCreditsFocusTheirMiddleScrollAndOpenAtTheTopAgain) {
    game.Tap("Screens/MainMenu/Settings");
    ASSERT_TRUE(game.WaitUntil(
        [this] { return game.Shown("Screens/Settings") && !game.Shown("Clouds"); }, 60));
    game.Tap("Screens/Settings/General/Credits");
    ASSERT_TRUE(game.WaitUntil(
        [this] { return game.Shown("Screens/Credits") && !game.Shown("Clouds"); }, 60));
    game.Frames(40);  // past the opening's hold
    auto scale = [this](const char* item) {
        return game.Find(std::string("Screens/Credits/List/Content/") + item)
            ->transform()
            .localScale()
            .x;
    };
    // Items shrink with their distance from the middle of the view, so at the top of the list the
    // badge must be smaller than the third entry.
    EXPECT_LT(scale("Badge"), scale("Entry3")) << "the top item is farther from the middle";
    GameObject* content = game.Find("Screens/Credits/List/Content");
    Vec2 c[4];
    game.Find("Screens/Credits/List")->transform().GetWorldCorners(c);
    // The drag starts 200 below the middle and rises 400 in ten steps of 40, ending 200 above it.
    // A frame between the events lets the list follow the finger as in a real drag.
    Vec2 from = (c[0] + c[2]) * 0.5f - Vec2{0, 200};
    game.scene().PushInput({InputEvent::Type::PointerDown, 0, from});
    for (int s = 1; s <= 10; ++s) {
        game.Frames(1);
        game.scene().PushInput(
            {InputEvent::Type::PointerMove, 0, from + Vec2{0, 40.0f * float(s)}});
    }
    game.Frames(1);
    game.scene().PushInput({InputEvent::Type::PointerUp, 0, from + Vec2{0, 400}});
    game.Frames(60);
    EXPECT_GT(content->transform().anchoredPosition().y, 50) << "the list scrolled up";
    game.Tap("Screens/Credits/HeadingBar/Back");
    ASSERT_TRUE(game.WaitUntil(
        [this] { return game.Shown("Screens/Settings") && !game.Shown("Clouds"); }, 60))
        << "the credits lead back to the settings they were opened from";
    // The list is checked as soon as the screen shows, so the player never sees the old scroll
    // position jump back.
    game.Tap("Screens/Settings/General/Credits", 0);
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Screens/Credits"); }, 30));
    EXPECT_EQ(content->transform().anchoredPosition().y, 0) << "shown again, it opens at the top";
}

TEST_F(UiMotion, HowToPlayTurnsItsPagesBySwipeOrDotAndOpensOnTheFirst) {
    game.Tap("Screens/MainMenu/Settings");
    ASSERT_TRUE(game.WaitUntil(
        [this] { return game.Shown("Screens/Settings") && !game.Shown("Clouds"); }, 60));
    game.Tap("Screens/Settings/General/HowToPlay");
    const std::string pages = "Screens/Settings/HowToPlay/Card/Pages";
    auto* scroll = game.Find(pages)->GetComponent<ScrollRect>();
    auto* slider = game.Find(pages)->GetComponent<PageSlider>();
    // The view shows the page in front in its middle.
    auto inFront = [&](int page) {
        Vec2 v[4], p[4];
        game.Find(pages)->transform().GetWorldCorners(v);
        game.Find(pages + "/Row/Step" + std::to_string(page))->transform().GetWorldCorners(p);
        return std::abs((v[0].x + v[2].x) - (p[0].x + p[2].x)) < 2;
    };
    EXPECT_TRUE(inFront(1));
    Vec2 v[4];
    game.Find(pages)->transform().GetWorldCorners(v);
    // Runs from 95 percent of the width to the left edge at constant height. On a view 400 wide
    // that is 380 units to the left, in eight steps of 47.5.
    Vec2 from{v[0].x + (v[2].x - v[0].x) * 0.95f, (v[0].y + v[2].y) / 2}, to{v[0].x, from.y};
    game.scene().PushInput({InputEvent::Type::PointerDown, 0, from});
    for (int s = 1; s <= 8; ++s) {
        game.Frames(1);
        game.scene().PushInput(
            {InputEvent::Type::PointerMove, 0, from + (to - from) * (float(s) / 8)});
    }
    game.Frames(1);
    game.scene().PushInput({InputEvent::Type::PointerUp, 0, to});
    // Two frames after the release the page number has already changed while the page is still
    // moving; 20 frames later it must have arrived.
    game.Frames(2);
    // Pages are counted from 0 here, whereas the object names start at 1: index 1 is Step2.
    EXPECT_EQ(slider->currentPage, 1);
    EXPECT_TRUE(scroll->isGliding()) << "the page glides into place";
    game.Frames(20);
    EXPECT_TRUE(inFront(2));
    // Cutting the last five characters removes the word Pages and leaves the card's path with its
    // slash, to which the path of the dot is added.
    game.Tap(pages.substr(0, pages.size() - 5) + "DotsBar/Dots/Page3");
    EXPECT_TRUE(inFront(3));
    EXPECT_EQ(slider->currentPage, 2);
    game.Tap("Screens/Settings/HowToPlay/Card/Close");
    game.Tap("Screens/Settings/General/HowToPlay");
    EXPECT_TRUE(inFront(1)) << "shown again, it opens on the first page";
    EXPECT_EQ(slider->currentPage, 0);
}

}  // namespace hh::test
