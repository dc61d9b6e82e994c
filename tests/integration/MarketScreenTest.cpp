/*
 * Plays the launched game with taps, held presses and swipes to check how the market is entered,
 * left, browsed and paid in. The fixture skips the tutorial, so its tests begin at the main menu,
 * and Press and Lift share the spot of the last press to let a finger stay down across frames.
 * Tests set the balance or stock in Profile, act on the controls, then compare the screen's texts
 * and states with what Profile holds. Table-driven tests return to the main menu after each case,
 * since the next one starts there. The last test launches its own game in a tall window.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/economy/Market.h"
#include "game/state/Profile.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {

/// The whole game past the tutorial, driven by a finger on the market's own controls.
class MarketScreenTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so each has its own launch and its own skip of
    // the tutorial.
    MarketScreenTest() { game.Tap("Screens/Tutorial/Skip"); }
    Market* market() const { return game.Find("Screens/Market")->GetComponent<Market>(); }
    std::string Count() const { return game.TextOf("Screens/Market/Counter/Count/Number"); }
    /// A finger goes down on the middle of an object (and stays).
    void Press(const std::string& path) {
        // Corners 0 and 2 lie opposite each other, so half their sum is the middle of the object.
        Vec2 c[4];
        game.Find(path)->transform().GetWorldCorners(c);
        at_ = (c[0] + c[2]) * 0.5f;
        game.scene().PushInput({InputEvent::Type::PointerDown, 0, at_});
        game.Frames(1);
    }
    // Lifts at the point stored by Press, so a Press must come first; the frame lets the scene
    // handle the event before the caller reads anything.
    void Lift() {
        game.scene().PushInput({InputEvent::Type::PointerUp, 0, at_});
        game.Frames(1);
    }
    GameLaunch game;
    Vec2 at_;
};

}  // namespace

// Walks through five ways into the market and expects its Back button to return to the screen
// named in the case, with the popup gone when it was the way in.
TEST_F(MarketScreenTest, EveryWayInLeadsBackToWhereThePlayerWas) {
    struct Case {
        const char* from;  // the screen the player is on
        const char* press;
    };
    const Case cases[] = {{"MainMenu", "Screens/MainMenu/Diamonds"},
                          {"MainMenu", "Screens/MainMenu/Buttons/Market"},
                          {"Level", "Screens/Level/HeadingBar/Diamonds"},
                          {"Map", "Screens/Map/HeadingBar/Diamonds"},
                          {"Level", "TopOrder/NoLeftPopup/Card/Options/Left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        if (std::string(c.from) == "Level") {
            ASSERT_TRUE(game.OpenLevel());
        }
        if (std::string(c.from) == "Map") game.Tap("Screens/MainMenu/Buttons/Map");
        // The way in through the popup needs the popup first: with no hints left, a tap on the
        // level's hint button opens it.
        if (std::string(c.press).rfind("TopOrder", 0) == 0) {
            Profile::setHint(0);
            game.Tap("Screens/Level/Bottom/Hint");
            ASSERT_TRUE(game.Shown("TopOrder/NoLeftPopup")) << "no hints left";
        }
        game.Tap(c.press);
        EXPECT_TRUE(game.Shown("Screens/Market"));
        EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup"));
        game.Tap("Screens/Market/HeadingBar/Back");
        EXPECT_TRUE(game.Shown(std::string("Screens/") + c.from)) << "back where it was opened";
        EXPECT_FALSE(game.Shown("Screens/Market"));
        // Cases from a level or the map end one screen away from the menu, so a second Back is
        // needed before the next case can tap a menu button.
        if (std::string(c.from) != "MainMenu")
            game.Tap(std::string("Screens/") + c.from + "/HeadingBar/Back");
    }
}

// Opens the market from menu chips and from out-of-stock popups, and checks the tab in three ways:
// the section number, which goods are shown and which tab is drawn larger.
TEST_F(MarketScreenTest, EachWayInOpensAtTheTabOfWhatItIsFor) {
    struct Case {
        const char* press;
        const char* outOf;  // tapped out of stock in a level first ("" from the menu)
        int tab;            // 0 passes, 1 hints
    };
    const Case cases[] = {
        {"Screens/MainMenu/Hints", "", 1},
        {"Screens/MainMenu/Passes", "", 0},
        {"Screens/MainMenu/Hints", "", 1},  // again after the passes: each chip its own tab
        {"Screens/MainMenu/Diamonds", "", 0},
        {"Screens/MainMenu/Buttons/Market", "", 0},
        {"TopOrder/NoLeftPopup/Card/Options/Left", "Hint", 1},
        {"TopOrder/NoLeftPopup/Card/Options/Left", "Pass", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " " + c.outOf);
        std::string outOf = c.outOf;
        if (!outOf.empty()) {
            // Both stocks are emptied, so the same setup serves the hint and the pass case; outOf
            // alone decides which button is tapped.
            Profile::setHint(0);
            Profile::setPass(0);
            ASSERT_TRUE(game.OpenLevel());
            game.Tap("Screens/Level/Bottom/" + outOf);
            ASSERT_TRUE(game.Shown("TopOrder/NoLeftPopup"));
        }
        game.Tap(c.press, 60);
        ASSERT_TRUE(game.Shown("Screens/Market"));
        EXPECT_EQ(market()->section, c.tab);
        // Comparing two bools checks both directions at once: the hints goods must be shown for
        // tab 1 and hidden for tab 0.
        EXPECT_EQ(game.Shown("Screens/Market/Card/HintsGoods"), c.tab == 1);
        EXPECT_EQ(game.Shown("Screens/Market/Card/PassesGoods"), c.tab == 0);
        const char* chosen = c.tab == 1 ? "Hints" : "Passes";
        const char* other = c.tab == 1 ? "Passes" : "Hints";
        // The scales are compared with each other, not with fixed sizes, so a change of the
        // enlargement does not break the test.
        EXPECT_GT(
            game.Find(std::string("Screens/Market/Tabs/") + chosen)->transform().localScale().x,
            game.Find(std::string("Screens/Market/Tabs/") + other)->transform().localScale().x)
            << "the tab it opened at looks chosen";
        game.Tap("Screens/Market/HeadingBar/Back", 40);
        // The market's Back leads to the level in the out-of-stock cases, and this one leads on to
        // the menu.
        if (!outOf.empty()) game.Tap("Screens/Level/HeadingBar/Back", 40);
        ASSERT_TRUE(game.Shown("Screens/MainMenu"));
    }
    // Short of diamonds on the hints tab, the popup's market keeps the market at the hints.
    Profile::setDiamond(0);
    game.Tap("Screens/MainMenu/Hints", 60);
    game.Tap("Screens/Market/BuyGroup/Buy");
    ASSERT_TRUE(game.Shown("TopOrder/NoLeftPopup"));
    game.Tap("TopOrder/NoLeftPopup/Card/Options/Left", 60);
    EXPECT_TRUE(game.Shown("Screens/Market"));
    EXPECT_EQ(market()->section, 1);
}

TEST_F(MarketScreenTest, TheControlsShowWhatAPressDoesNow) {
    // Reads the button's state at the moment of the call, so a change of balance needs a frame
    // before it is asked again.
    auto usable = [this](const char* control) {
        return game.Find(std::string("Screens/Market/") + control)
            ->GetComponent<Button>()
            ->interactable;
    };
    Profile::setDiamond(5000);
    game.Tap("Screens/MainMenu/Hints", 60);  // a hint costs 150
    EXPECT_FALSE(usable("Counter/Minus")) << "at 1";
    EXPECT_TRUE(usable("Counter/Plus"));
    EXPECT_TRUE(usable("BuyGroup/Buy"));
    Press("Screens/Market/Counter/Plus");
    Lift();
    EXPECT_TRUE(usable("Counter/Minus")) << "at 2";
    // With 2 chosen the total is 2 * 150 = 300, more than 200, so neither Buy nor a further Plus
    // may stay usable.
    Profile::setDiamond(200);  // pays one, not two
    game.Frames(1);
    EXPECT_FALSE(usable("Counter/Plus"));
    EXPECT_FALSE(usable("BuyGroup/Buy")) << "the total of two is not paid";
    // Back at 1 the total is 150, which 200 diamonds pay: Buy wakes up again while Minus goes dim
    // at the lowest count.
    Press("Screens/Market/Counter/Minus");
    Lift();
    EXPECT_EQ(Count(), "1");
    EXPECT_FALSE(usable("Counter/Minus"));
    EXPECT_TRUE(usable("BuyGroup/Buy")) << "one is paid";
    Profile::setDiamond(100);
    game.Frames(1);
    EXPECT_FALSE(usable("BuyGroup/Buy"));
    // The stock is noted before the tap, so the checks after the popup can show that the refused
    // purchase changed neither hints nor diamonds.
    int hints = Profile::hint();
    game.Tap("Screens/Market/BuyGroup/Buy");
    EXPECT_TRUE(game.Shown("TopOrder/NoLeftPopup"))
        << "dimmed, Buy still tells the diamonds are short";
    EXPECT_EQ(Profile::hint(), hints);
    EXPECT_EQ(Profile::diamond(), 100);
}

TEST_F(MarketScreenTest, AFingerHeldOnPlusCountsOnAndABuyPaysAndShowsTheGain) {
    Profile::setDiamond(5000);
    game.Tap("Screens/MainMenu/Buttons/Market");
    game.Tap("Screens/Market/Tabs/Hints");
    EXPECT_EQ(market()->section, 1);
    Press("Screens/Market/Counter/Plus");
    EXPECT_EQ(Count(), "2") << "a press counts one at once";
    // With the frame run inside Press this makes 60. Repeats fall at 0.5, 0.575, 0.65, 0.725, 0.8,
    // 0.875 and 0.95 s, seven in all, so 2 becomes 9; the next would come at 1.025 s.
    game.Frames(59);  // a second held: repeats at 0.5 s and every 0.075 s after
    EXPECT_EQ(Count(), "9");
    Lift();
    game.Frames(30);
    EXPECT_EQ(Count(), "9") << "lifted, it stops";
    // 9 hints at 150 each make 1,350, grouped in the English way.
    EXPECT_EQ(game.TextOf("Screens/Market/Total/Price"), "1,350");
    Press("Screens/Market/Counter/Minus");
    Lift();
    EXPECT_EQ(Count(), "8");
    int hints = Profile::hint();
    game.Tap("Screens/Market/BuyGroup/Buy");
    // Eight hints cost 1,200, which leaves 3,800; the chip in the heading must show the same
    // balance as the profile.
    EXPECT_EQ(Profile::diamond(), 5000 - 8 * 150);
    EXPECT_EQ(Profile::hint(), hints + 8);
    EXPECT_EQ(game.TextOf("Screens/Market/HeadingBar/Diamonds/Number"), "3,800");
    EXPECT_TRUE(game.Shown("TopOrder/GainPopup"));
    EXPECT_EQ(game.TextOf("TopOrder/GainPopup/Card/Items/GainItem/Amount"), "8");
    EXPECT_EQ(game.TextOf("TopOrder/GainPopup/Card/Items/GainItem/Caption"), Language::Get("hint"));
    game.Tap("TopOrder/GainPopup/Card/Ok");
    // Closing the gain popup finds the counter back at 1, so the next purchase is priced at 150,
    // just above the 149 set below.
    EXPECT_EQ(Count(), "1");
    Profile::setDiamond(149);
    game.Tap("Screens/Market/BuyGroup/Buy");
    EXPECT_TRUE(game.Shown("TopOrder/NoLeftPopup")) << "one diamond short";
    EXPECT_EQ(game.TextOf("TopOrder/NoLeftPopup/Card/Title"), Language::Get("no_left_dia"));
    EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup/Card/Options/Left"))
        << "no way into the market it is in";
    EXPECT_TRUE(game.Shown("TopOrder/NoLeftPopup/Card/Options/Center"));
    EXPECT_EQ(Profile::diamond(), 149);
}

TEST_F(MarketScreenTest, ASwipeAcrossTheGoodsTurnsToTheOtherTab) {
    game.Tap("Screens/MainMenu/Buttons/Market");
    // Waits until the market is up and the clouds are gone, for at most 60 frames; a swipe made
    // earlier might not reach the market.
    ASSERT_TRUE(game.WaitUntil(
        [this] { return game.Shown("Screens/Market") && !game.Shown("Clouds"); }, 60));
    game.Frames(20);  // the market has opened and takes input
    Vec2 c[4];
    game.Find("Screens/Market/Card")->transform().GetWorldCorners(c);
    Vec2 middle = (c[0] + c[2]) * 0.5f;
    float reach = (c[2].x - c[0].x) * 0.4f;  // 0.8 of the card, past a third of the screen
    // A dir of 1 starts right of the middle and ends left of it, and -1 goes the other way. The
    // path is cut into six moves, one a frame, so the scene sees a drag and not a jump.
    auto swipe = [&](float dir) {
        Vec2 from = middle + Vec2{dir * reach, 0}, to = middle - Vec2{dir * reach, 0};
        game.scene().PushInput({InputEvent::Type::PointerDown, 0, from});
        game.Frames(1);
        for (int s = 1; s <= 6; ++s) {
            game.scene().PushInput(
                {InputEvent::Type::PointerMove, 0, from + (to - from) * (float(s) / 6)});
            game.Frames(1);
        }
        game.scene().PushInput({InputEvent::Type::PointerUp, 0, to});
        game.Frames(20);
    };
    swipe(1);  // to the left
    EXPECT_EQ(market()->section, 1);
    EXPECT_TRUE(game.Shown("Screens/Market/Card/HintsGoods"));
    EXPECT_FALSE(game.Shown("Screens/Market/Card/PassesGoods"));
    // Section 1 is the last tab, so the same swipe again must leave it there and not wrap round to
    // the passes.
    swipe(1);
    EXPECT_EQ(market()->section, 1) << "no tab past the last";
    swipe(-1);
    EXPECT_EQ(market()->section, 0);
    EXPECT_TRUE(game.Shown("Screens/Market/Card/PassesGoods"));
}

// A plain TEST, because the window size is given at launch and the fixture starts its game with
// the default one.
TEST(TallPhone, TheMarketAndTheWheelSpreadDownTheScreenAndStayOnIt) {
    GameLaunch game("en", {1080, 2340});
    game.Tap("Screens/Tutorial/Skip");
    struct Case {
        const char* button;
        const char* screen;
        std::vector<const char*> parts;  // top to bottom, the last lowest
    };
    const Case cases[] = {
        {"Screens/MainMenu/Buttons/Market",
         "Screens/Market",
         {"Tabs", "Card", "Counter", "Total", "BuyGroup"}},
        {"Screens/MainMenu/Buttons/Wheel", "Screens/Wheel", {"Pointer", "Rim", "Spins", "Spin"}}};
    // Returns a std::array because a function cannot return a built-in array; data() gives
    // GetWorldCorners the pointer it fills.
    auto corners = [&game](const std::string& path) {
        std::array<Vec2, 4> c;
        game.Find(path)->transform().GetWorldCorners(c.data());
        return c;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        game.Tap(c.button, 60);
        ASSERT_TRUE(game.Shown(c.screen));
        auto screen = corners(c.screen);
        float height = screen[2].y - screen[0].y;
        for (const char* part : c.parts) {
            auto p = corners(std::string(c.screen) + "/" + part);
            // Corner 0 is the lower left and corner 2 the upper right, so these four comparisons
            // hold the whole part within the screen.
            EXPECT_TRUE(p[0].x >= screen[0].x && p[2].x <= screen[2].x && p[0].y >= screen[0].y &&
                        p[2].y <= screen[2].y)
                << part << " inside the screen";
        }
        // The gap between the screen's lower edge and that of the lowest part. On a screen 2,340
        // units high it would have to stay under 468.
        float below = corners(std::string(c.screen) + "/" + c.parts.back())[0].y - screen[0].y;
        EXPECT_LT(below, height / 5) << "no empty band at the bottom";
        game.Tap(std::string(c.screen) + "/HeadingBar/Back", 60);
    }
}

}  // namespace hh::test
