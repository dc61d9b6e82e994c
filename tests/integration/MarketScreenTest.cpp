#include <gtest/gtest.h>

#include <string>

#include "GameLaunch.h"
#include "game/economy/Market.h"

namespace hh::test {

namespace {

/// The whole game past the tutorial, driven by a finger on the market's own controls.
class MarketScreenTest : public ::testing::Test {
protected:
    MarketScreenTest() { game.Tap("Screens/Tutorial/Skip"); }
    Market* market() const { return game.Find("Screens/Market")->GetComponent<Market>(); }
    std::string Count() const { return game.TextOf("Screens/Market/Counter/Count/Number"); }
    /// A finger goes down on the middle of an object (and stays).
    void Press(const std::string& path) {
        Vec2 c[4];
        game.Find(path)->transform().GetWorldCorners(c);
        at_ = (c[0] + c[2]) * 0.5f;
        game.scene().PushInput({InputEvent::Type::PointerDown, 0, at_});
        game.Frames(1);
    }
    void Lift() {
        game.scene().PushInput({InputEvent::Type::PointerUp, 0, at_});
        game.Frames(1);
    }
    GameLaunch game;
    Vec2 at_;
};

}  // namespace

TEST_F(MarketScreenTest, EveryWayInLeadsBackToWhereThePlayerWas) {
    struct Case {
        const char* from;  // the screen the player is on
        const char* press;
    };
    const Case cases[] = {{"MainMenu", "Screens/MainMenu/Diamonds"},
                          {"MainMenu", "Screens/MainMenu/Buttons/Market"},
                          {"Level", "Screens/Level/HeadingBar/Diamonds"},
                          {"Map", "Screens/Map/HeadingBar/Diamonds"},
                          {"Level", "TopOrder/NoLeftPopup/Card/Left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        if (std::string(c.from) == "Level") {
            ASSERT_TRUE(game.OpenLevel());
        }
        if (std::string(c.from) == "Map") game.Tap("Screens/MainMenu/Buttons/Map");
        if (std::string(c.press).rfind("TopOrder", 0) == 0) {
            Global::setHint(0);
            game.Tap("Screens/Level/Bottom/Hint");
            ASSERT_TRUE(game.Shown("TopOrder/NoLeftPopup")) << "no hints left";
        }
        game.Tap(c.press);
        EXPECT_TRUE(game.Shown("Screens/Market"));
        EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup"));
        game.Tap("Screens/Market/HeadingBar/Back");
        EXPECT_TRUE(game.Shown(std::string("Screens/") + c.from)) << "back where it was opened";
        EXPECT_FALSE(game.Shown("Screens/Market"));
        if (std::string(c.from) != "MainMenu") game.Tap(std::string("Screens/") + c.from + "/HeadingBar/Back");
    }
}

TEST_F(MarketScreenTest, AFingerHeldOnPlusCountsOnAndABuyPaysAndShowsTheGain) {
    Global::setDiamond(5000);
    game.Tap("Screens/MainMenu/Buttons/Market");
    game.Tap("Screens/Market/Tabs/Hints");
    EXPECT_EQ(market()->section, 1);
    Press("Screens/Market/Counter/Plus");
    EXPECT_EQ(Count(), "2") << "a press counts one at once";
    game.Frames(59);  // a second held: repeats at 0.5 s and every 0.075 s after
    EXPECT_EQ(Count(), "9");
    Lift();
    game.Frames(30);
    EXPECT_EQ(Count(), "9") << "lifted, it stops";
    EXPECT_EQ(game.TextOf("Screens/Market/Total/Price"), "1,350");
    Press("Screens/Market/Counter/Minus");
    Lift();
    EXPECT_EQ(Count(), "8");
    int hints = Global::hint();
    game.Tap("Screens/Market/BuyGroup/Buy");
    EXPECT_EQ(Global::diamond(), 5000 - 8 * 150);
    EXPECT_EQ(Global::hint(), hints + 8);
    EXPECT_EQ(game.TextOf("Screens/Market/HeadingBar/Diamonds/Number"), "3,800");
    EXPECT_TRUE(game.Shown("TopOrder/GainPopup"));
    EXPECT_EQ(game.TextOf("TopOrder/GainPopup/Card/Items/GainItem/Amount"), "8");
    EXPECT_EQ(game.TextOf("TopOrder/GainPopup/Card/Items/GainItem/Caption"), Language::Get("hint"));
    game.Tap("TopOrder/GainPopup/Card/Ok");
    EXPECT_EQ(Count(), "1");
    Global::setDiamond(149);
    game.Tap("Screens/Market/BuyGroup/Buy");
    EXPECT_TRUE(game.Shown("TopOrder/NoLeftPopup")) << "one diamond short";
    EXPECT_EQ(game.TextOf("TopOrder/NoLeftPopup/Card/Title"), Language::Get("no_left_dia"));
    EXPECT_EQ(Global::diamond(), 149);
}

}  // namespace hh::test
