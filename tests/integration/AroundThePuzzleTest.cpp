/*
 * Checks the screens around the puzzle by launching the whole game and tapping through it as a
 * player would: the interstitial, the leaderboard, sharing, the how-to-play pages and the career
 * map. Texts are compared with the language table, and layouts by the world boxes of the built
 * objects, in windows of different shapes. Each case launches a game of its own, so a language or
 * window size does not carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/ads/AdsManager.h"
#include "game/localization/Language.h"
#include "scene/MapArtwork.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {

/// The box of `g` in world units: left, bottom, right, top.
struct Box {
    float left, bottom, right, top;
};
Box BoxOf(GameObject* g) {
    // Corners 0 and 2 lie diagonally opposite, so they are enough for an upright box; min and max
    // keep left below right even if the object is mirrored.
    Vec2 c[4];
    g->transform().GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}

}  // namespace

TEST(Interstitial, ItsCountdownSaysWhatItCountsAndItsLinesAreTheAdvertisedApps) {
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        GameLaunch game(language);
        game.Tap("Screens/Tutorial/Skip");
        AppController::Current()->refs.adsManager->RequestInterstitialVideo(true);
        ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Ads/Interstitial"); }, 300));
        std::string closeIn = Language::Get("ad_close_in");
        // The text must contain {n}: without it find returns npos and replace throws. The count is
        // read as soon as the card is shown, while it still stands at 3.
        closeIn.replace(closeIn.find("{n}"), 3, "3");
        EXPECT_EQ(game.TextOf("Ads/Interstitial/Card/Countdown"), closeIn);
        EXPECT_EQ(game.TextOf("Ads/Interstitial/Card/Title"), Language::Get("ad_card_title"));
        EXPECT_EQ(game.TextOf("Ads/Interstitial/Card/More"), Language::Get("ad_card_more"));
        EXPECT_EQ(game.Find("Ads/Interstitial/Card/Map"), nullptr)
            << "no line about this game's map";
    }
}

TEST(Leaderboard, ThePopupStandsInTheMiddleOfTallAndWideScreens) {
    // An ordinary phone, a taller one and a landscape window, so that a card placed by a fixed
    // offset would miss the middle in at least one.
    for (Vec2 window : {Vec2{540, 960}, Vec2{1080, 2340}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(window.x);
        GameLaunch game("en", window);
        game.Tap("Screens/Tutorial/Skip");
        game.Tap("Screens/MainMenu/Buttons/Leaderboard", 40);
        ASSERT_TRUE(game.Shown("Leaderboard"));
        Box card = BoxOf(game.Find("Leaderboard/Card")), screen = BoxOf(game.Find("Leaderboard"));
        EXPECT_NEAR((card.top + card.bottom) / 2, (screen.top + screen.bottom) / 2, 2.0f);
    }
}

TEST(Sharing, TheInvitationNamesTheLevelReachedAndTheGamesPageInThePlayersLanguage) {
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        GameLaunch game(language);
        game.startLevel = 42;  // 41 solved: level 42 is the one reached
        // The constructor has already launched the game, so the new start level needs a second
        // launch to take effect.
        game.Launch();
        game.Tap("Screens/Tutorial/Skip");
        game.Tap("Screens/MainMenu/Buttons/Share");
        const std::string& shared = game.app.clipboard;
        EXPECT_NE(shared.find("42"), std::string::npos) << shared;
        EXPECT_NE(shared.find("https://hexhunt.example.org/apps/org.hexhunt.game"),
                  std::string::npos)
            << shared;
        // The first 12 bytes must come before any placeholder that gets filled in, or they would
        // differ from the shared text. Searching backwards from position 0 can match only at the
        // very start.
        std::string opening = Language::Get("share").substr(0, 12);
        EXPECT_EQ(shared.rfind(opening, 0), 0u) << "in the player's language: " << shared;
    }
}

TEST(HowToPlay, EachStepsPictureFillsThePageDownToItsText) {
    for (Vec2 window : {Vec2{540, 960}, Vec2{1200, 700}}) {
        GameLaunch game("en", window);
        game.Tap("Screens/Tutorial/Skip");
        game.Tap("Screens/MainMenu/Settings", 40);
        game.Tap("Screens/Settings/General/HowToPlay", 30);
        for (int step = 1; step <= 3; ++step) {
            SCOPED_TRACE(step);
            GameObject* page =
                game.Find("Screens/Settings/HowToPlay/Card/Pages/Row/Step" + std::to_string(step));
            ASSERT_NE(page, nullptr);
            Box area = BoxOf(page), text = BoxOf(page->FindBuilt("Text"));
            GameObject* picture = page->FindBuilt("Picture");
            // Starts inside out, so the first part sets all four sides. A picture without parts
            // keeps a hugely negative height and fails the first check below.
            Box drawn{1e9f, 1e9f, -1e9f, -1e9f};
            for (const auto& part : picture->children()) {
                Box b = BoxOf(part.get());
                drawn = {std::min(drawn.left, b.left), std::min(drawn.bottom, b.bottom),
                         std::max(drawn.right, b.right), std::max(drawn.top, b.top)};
            }
            const float above = area.top - text.top;  // the part of the page over the text
            // With 400 units above the text, the picture must be at least 200 tall and its lower
            // edge at most 120 above the text.
            EXPECT_GE(drawn.top - drawn.bottom, 0.5f * above)
                << "the picture fills the part above the text";
            EXPECT_LE(drawn.bottom - text.top, 0.3f * above)
                << "no large gap between the picture and its text";
        }
    }
}

TEST(CareerMapClouds, EveryCloudStaysWholeInsideTheColumnAsItDrifts) {
    GameLaunch game("en", {1920, 1080});
    game.Tap("Screens/Tutorial/Skip");
    game.Tap("Screens/MainMenu/Buttons/Map", 40);
    GameObject* content = game.Find("Screens/Map/Path/Content");
    Box column = BoxOf(content);
    // World units for one unit of the map's artwork: in a column half as wide as the artwork, a
    // drift of 26 takes 13.
    const float unit = (column.right - column.left) / MapArtwork::width;
    int clouds = 0;
    for (const auto& child : content->children()) {
        if (child->name != "Cloud") continue;
        ++clouds;
        Box cloud = BoxOf(child.get());
        const float smallestDrift = 26 * unit;
        // The clouds are measured at one moment, so each needs room for the drift on both sides;
        // the 1 allows for rounding.
        EXPECT_GE(cloud.left - column.left, smallestDrift - 1);
        EXPECT_GE(column.right - cloud.right, smallestDrift - 1);
    }
    // Without this the test would pass on a map where the loop found no cloud.
    EXPECT_GT(clouds, 0);
}

}  // namespace hh::test
