#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLaunch.h"
#include "engine/anim/ReducedMotion.h"
#include "game/app/AdsManager.h"
#include "game/ui/ButtonPopAnim.h"

namespace hh::test {

namespace {

/// The whole game on its main menu, the tutorial skipped.
class UiMotion : public ::testing::Test {
protected:
    UiMotion() {
        game.Tap("Screens/Tutorial/Skip");
        EXPECT_TRUE(game.Shown("Screens/MainMenu"));
    }
    ~UiMotion() override { ReducedMotion::Set(false); }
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
    ASSERT_TRUE(game.WaitUntil([&] { return ads->isBannerShowing && game.Shown("Ads/Banner"); }, 120));
    game.Tap("Screens/MainMenu/Buttons/Map", 0);
    game.Frames(4);  // halfway through the veil's closing
    EXPECT_TRUE(game.Shown("Clouds"));
    EXPECT_FALSE(ads->isBannerShowing);
    EXPECT_FALSE(game.Shown("Ads/Banner"));
    EXPECT_TRUE(game.Shown("Screens/MainMenu")) << "the change waits behind the veil";
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Screens/Map") && !game.Shown("Clouds"); }, 60));
    EXPECT_FALSE(game.Shown("Screens/MainMenu"));
}

TEST_F(UiMotion, WithReducedMotionAScreenChangeIsACut) {
    ReducedMotion::Set(true);
    game.Tap("Screens/MainMenu/Buttons/Map", 0);
    bool veiled = false;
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
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Screens/Settings") && !game.Shown("Clouds"); }, 60));
    game.Tap("Screens/Settings/General/Credits");
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Screens/Credits") && !game.Shown("Clouds"); }, 60));
    game.Frames(40);  // past the opening's hold
    auto scale = [this](const char* item) {
        return game.Find(std::string("Screens/Credits/List/Content/") + item)->transform().localScale().x;
    };
    EXPECT_LT(scale("Badge"), scale("Entry3")) << "the top item is farther from the middle";
    GameObject* content = game.Find("Screens/Credits/List/Content");
    Vec2 c[4];
    game.Find("Screens/Credits/List")->transform().GetWorldCorners(c);
    Vec2 from = (c[0] + c[2]) * 0.5f - Vec2{0, 200};
    game.scene().PushInput({InputEvent::Type::PointerDown, 0, from});
    for (int s = 1; s <= 10; ++s) {
        game.Frames(1);
        game.scene().PushInput({InputEvent::Type::PointerMove, 0, from + Vec2{0, 40.0f * float(s)}});
    }
    game.Frames(1);
    game.scene().PushInput({InputEvent::Type::PointerUp, 0, from + Vec2{0, 400}});
    game.Frames(60);
    EXPECT_GT(content->transform().anchoredPosition().y, 50) << "the list scrolled up";
    game.Tap("Screens/Credits/HeadingBar/Back");
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Screens/MainMenu") && !game.Shown("Clouds"); }, 60));
    game.Tap("Screens/MainMenu/Settings");
    game.WaitUntil([this] { return !game.Shown("Clouds"); }, 60);
    game.Tap("Screens/Settings/General/Credits", 0);
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Screens/Credits"); }, 30));
    EXPECT_EQ(content->transform().anchoredPosition().y, 0) << "shown again, it opens at the top";
}

}  // namespace hh::test
