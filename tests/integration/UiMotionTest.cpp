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

}  // namespace hh::test
