/*
 * Plays the whole game on the headless backend and checks what a player would meet: which objects
 * are shown, what their texts say, what the profile holds and which links were asked for. The
 * fixture's tests start at the menu with the tutorial skipped, while the others build their own
 * launch to pick a language or settings or to see the first start. A tap goes in at a scene path,
 * frames pass, and then the state is read, so the settle count of a tap decides which moment is
 * checked. Profile, Eyesight, AppController and the other static classes are reached without a
 * launch object, so several tests put values back before they go on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Version.h"
#include "engine/device/Eyesight.h"
#include "engine/device/ReducedMotion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdsManager.h"
#include "game/app/AppActions.h"
#include "game/feedback/Notifications.h"
#include "game/services/LeaderboardView.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "game/tutorial/TutorialGuide.h"
#include "scene/Look.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {

/// A launch that has left the tutorial, so the menu is in front.
class MainMenuTest : public ::testing::Test {
protected:
    // GameLaunch names its folder after the running test and empties it first, so each test meets
    // the tutorial of a first start and has to skip it. The check is an EXPECT because a fatal
    // ASSERT returns from its function, which a constructor does not allow.
    MainMenuTest() {
        game.Tap("Screens/Tutorial/Skip");
        EXPECT_TRUE(game.Shown("Screens/MainMenu"));
    }
    // Built before the constructor's body, which already taps on it, and destroyed after the
    // test's body, which closes the game and removes its folder.
    GameLaunch game;
};

}  // namespace

// Uses its own launch and not the fixture, because the fixture would have skipped the tutorial
// that is checked here.
TEST(GameScene, AFirstLaunchSignsInShowsEveryCounterAndOpensTheTutorialOnce) {
    GameLaunch game;
    EXPECT_FALSE(Profile::socialUserID().empty()) << "signed in to the local account";
    EXPECT_EQ(Profile::username(), "")
        << "made without a name: the menu shows the word of the language";
    EXPECT_TRUE(game.Shown("Screens/Tutorial"));
    EXPECT_FALSE(game.Shown("Screens/MainMenu"));
    // Every counter shows its default, on every screen that shows it.
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Diamonds/Number"), "3,500")
        << "grouped as English groups thousands";
    EXPECT_EQ(game.TextOf("Screens/Market/HeadingBar/Diamonds/Number"), "3,500");
    // The hints, passes and spins are compared with the profile and not with a literal, so a
    // change of their defaults leaves these lines valid. The diamonds are spelled out because the
    // grouping of the digits is the point there.
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Hints/Number"), std::to_string(Profile::hint()));
    EXPECT_EQ(game.TextOf("Screens/Level/Bottom/Hint/Badge/Number"),
              std::to_string(Profile::hint()));
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Passes/Number"), std::to_string(Profile::pass()));
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Buttons/Wheel/Badge/Number"),
              std::to_string(Profile::spin_remaining()));
    // The wheel's badge tells of spins only while there are some.
    Profile::setSpin_remaining(0);
    // No frame passes between the setter and this check, so the badge has to follow the profile at
    // once. It asks activeSelf() and not Shown(), because the menu is still hidden behind the
    // tutorial and Shown() would give false whatever the badge does.
    EXPECT_FALSE(game.Find("Screens/MainMenu/Buttons/Wheel/Badge")->activeSelf());
    Profile::setSpin_remaining(2);
    EXPECT_TRUE(game.Find("Screens/MainMenu/Buttons/Wheel/Badge")->activeSelf());
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Buttons/Wheel/Badge/Number"), "2");
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Player/Username"), "PLAYER");
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Player/Score"), "0");
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Play/Level"), "Level 1");

    // Skipping finishes the tutorial; the next launch goes straight to the menu.
    game.Tap("Screens/Tutorial/Skip");
    EXPECT_TRUE(game.Shown("Screens/MainMenu"));
    EXPECT_FALSE(game.Shown("Screens/Tutorial"));
    EXPECT_EQ(Profile::is_tut_game_finished(), 1);
    Profile::setCareer_level_real_en(1500);
    game.Frames(1);
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Play/Level"), Language::Get("level_finished"))
        << "after the last level";
    // Put back before the relaunch, which opens the same folder again.
    Profile::setCareer_level_real_en(0);
    game.Launch();
    EXPECT_TRUE(game.Shown("Screens/MainMenu"));
    // Launch() has built a new scene, so this guide belongs to the second start, and the opening
    // during the first start is not in its count.
    EXPECT_EQ(game.Find("")->GetComponent<TutorialGuide>()->openedCount, 0);
}

TEST_F(MainMenuTest, EveryScreenButtonChangesScreenBehindTheTransitionAndBackReturns) {
    struct Case {
        const char* button;
        const char* screen;
    };
    const Case cases[] = {{"Screens/MainMenu/Play", "Level"},
                          {"Screens/MainMenu/Buttons/Map", "Map"},
                          {"Screens/MainMenu/Buttons/Market", "Market"},
                          {"Screens/MainMenu/Buttons/Wheel", "Wheel"},
                          {"Screens/MainMenu/Settings", "Settings"}};
    for (const Case& c : cases) {
        // Seven frames pass in this tap: one with the finger down, then 1 + 5 after it lifts. That
        // lands in the middle of the transition, with the clouds up and the old screen still
        // there. A longer settle would miss the moment, and the 30 frames below carry the change
        // to its end.
        game.Tap(c.button, 5);
        EXPECT_TRUE(game.Shown("Clouds")) << c.button << ": the transition covers the change";
        EXPECT_TRUE(game.Shown("Screens/MainMenu"))
            << c.button << ": the menu stays until the clouds close";
        game.Frames(30);
        EXPECT_FALSE(game.Shown("Clouds")) << c.button;
        EXPECT_TRUE(game.Shown(std::string("Screens/") + c.screen)) << c.button;
        EXPECT_FALSE(game.Shown("Screens/MainMenu")) << c.button;
        // The default settle gives 32 frames, enough for the transition back. It also leaves the
        // menu in front, where the next case has to find its button.
        game.Tap(std::string("Screens/") + c.screen + "/HeadingBar/Back");
        EXPECT_TRUE(game.Shown("Screens/MainMenu")) << c.button << ": back to the menu";
    }
    // Two levels deep: the credits from the settings.
    game.Tap("Screens/MainMenu/Settings");
    game.Tap("Screens/Settings/General/Credits");
    EXPECT_TRUE(game.Shown("Screens/Credits"));
}

TEST(GameScene, InTurkishThePlayerAndTheLeaderboardsRivalsHaveTurkishNames) {
    GameLaunch game("tr");
    game.Tap("Screens/Tutorial/Skip");
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Player/Username"), "OYUNCU");
    game.Tap("Screens/MainMenu/Buttons/Leaderboard");
    std::vector<std::string> names;
    // The view sits on the parent of the panel that is shown and hidden, so it is reached from the
    // panel by one step up.
    LeaderboardView* view = game.Find("Leaderboard")->parent()->GetComponent<LeaderboardView>();
    ASSERT_TRUE(view);
    // Rows that are not in use stay in the list switched off, so they are passed over. Comparing
    // the whole list then fixes the order as well as the names: six rivals, with the player last.
    for (const LeaderboardView::Row& row : view->rows)
        if (row.object->activeSelf()) names.push_back(row.name->text());
    EXPECT_EQ(names, (std::vector<std::string>{"ANA ARI", "PETEK", "ARICI DEDE", "POLEN TOZU",
                                               "BAL DAMLASI", "VIZVIZ", "OYUNCU"}));
}

TEST_F(MainMenuTest, TheOtherMenuButtonsRunTheirActions) {
    game.Tap("Screens/MainMenu/Buttons/Leaderboard");
    EXPECT_TRUE(game.Shown("Leaderboard"));
    game.Tap("Leaderboard/Card/Close");
    EXPECT_FALSE(game.Shown("Leaderboard"));

    game.Tap("Screens/MainMenu/Buttons/Share");
    // The recorder accepts the clipboard text, so the game goes on to say that it was copied. The
    // expected text comes from the same function the game offers for it, with the store page of
    // the settings in effect.
    EXPECT_EQ(game.app.clipboard, AppActions::Invitation(AppController::settings().storePageUrl));
    EXPECT_EQ(game.TextOf("Notifications/Panel/Message"), Language::Get("share_copied"));

    for (const char* page : {"PrivacyPolicy", "TermsOfUse"}) {
        game.Tap(std::string("Screens/MainMenu/Legal/") + page, 40);
        const char* screen =
            std::string(page) == "PrivacyPolicy" ? "Screens/Privacy" : "Screens/Terms";
        EXPECT_TRUE(game.Shown(screen)) << "shown in the game, opening no link";
        game.Tap(std::string(screen) + "/HeadingBar/Back", 40);
        EXPECT_TRUE(game.Shown("Screens/MainMenu"));
    }
    // The list has grown since the launch began, so this covers the share button as well as the
    // two legal pages.
    EXPECT_TRUE(game.app.opened.empty());

    game.Tap("Screens/MainMenu/Buttons/Language");
    EXPECT_TRUE(game.Shown("TopOrder/LanguagePopup"));
    EXPECT_TRUE(game.Shown("TopOrder/LanguagePopup/Card/Language_en/Selected"))
        << "the language in effect is marked";
    EXPECT_FALSE(game.Find("Screens/MainMenu")->GetComponent<CanvasGroup>()->interactable)
        << "the menu waits";
    game.Tap("TopOrder/LanguagePopup/Card/Language_tr");
    EXPECT_EQ(RunCounters::Current().languageInEffect, "tr");
    EXPECT_FALSE(game.Shown("TopOrder"))
        << "the last popup closing takes the top-order canvas with it";
    // Turkish literals, because a lookup through Language::Get() would agree with the label even
    // if the language had not changed.
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Play/Label"), "Oyna");
    EXPECT_EQ(game.TextOf("Screens/MainMenu/Play/Level"), "Seviye 1");
    EXPECT_TRUE(game.Find("Screens/MainMenu")->GetComponent<CanvasGroup>()->interactable);
}

TEST_F(MainMenuTest, TheSettingsSwitchTheSoundAndTheMusicAndShowIt) {
    game.Tap("Screens/MainMenu/Settings");
    game.Tap("Screens/Settings/Switches/Sound");
    EXPECT_EQ(Profile::sound_enabled(), 0);
    EXPECT_EQ(game.TextOf("Screens/Settings/Switches/Sound/Caption"), Language::Get("u_sound_off"));
    game.Tap("Screens/Settings/Switches/Music");
    EXPECT_EQ(Profile::music_enabled(), 0);
    EXPECT_EQ(game.TextOf("Screens/Settings/Switches/Music/Caption"), Language::Get("u_music_off"));
    // A second tap on the same switch turns the sound on again, which shows that it toggles and
    // does not just switch off.
    game.Tap("Screens/Settings/Switches/Sound");
    EXPECT_EQ(Profile::sound_enabled(), 1);
    // The project's version, as `hexhunt --version` and the package give it.
    EXPECT_EQ(game.TextOf("Screens/Settings/Footer/Version"),
              std::string("Version ") + Version::Number());
    EXPECT_STREQ(Version::Number(), HEXHUNT_PROJECT_VERSION);
}

TEST_F(MainMenuTest, TheSettingsForTheEyesApplyToScreensAlreadyBuiltAndComeBackAtTheNextStart) {
    Text* play = game.Find("Screens/MainMenu/Play/Label")->GetComponent<Text>();
    // Kept to compare with later, since the label's own size changes while the settings are in
    // front.
    int playSize = play->shownFontSize();
    game.Tap("Screens/MainMenu/Settings");
    Text* caption = game.Find("Screens/Settings/Switches/Sound/Caption")->GetComponent<Text>();
    EXPECT_EQ(caption->shownFontSize(), 30);
    // Two taps take the text size from 100 to 150 percent, the largest, so the caption goes from
    // 30 to 30 * 1.5 = 45. A third tap, made after the relaunch below, goes round to 100.
    game.Tap("Screens/Settings/Switches/TextSize");
    game.Tap("Screens/Settings/Switches/TextSize");
    game.Tap("Screens/Settings/Switches/Contrast");
    game.Tap("Screens/Settings/Switches/Motion");
    EXPECT_EQ(caption->shownFontSize(), 45) << "a text already shown grows at once";
    EXPECT_EQ(caption->ShownColor(), look::contrast::ink) << "and turns to the high-contrast look";
    EXPECT_TRUE(ReducedMotion::On());
    game.Tap("Screens/Settings/HeadingBar/Back");
    game.Frames(10);
    EXPECT_GT(play->shownFontSize(), playSize) << "a screen built before grows too";

    // Launch() destroys the scene that play and caption point into, so from here on texts are
    // found again by their path.
    game.Launch();  // the next start of the game
    auto shows = [this](const char* path, const char* key) {
        EXPECT_EQ(game.TextOf(path), Language::Get(key)) << path;
    };
    EXPECT_EQ(Profile::text_size(), 150);
    // The profile keeps percent and Eyesight a factor, so 150 there is 1.5 here. Checking both
    // shows that the saved value was read and also applied at the start.
    EXPECT_FLOAT_EQ(Eyesight::textScale(), 1.5f);
    EXPECT_NE(Eyesight::theme(), nullptr);
    EXPECT_TRUE(ReducedMotion::On());
    // TextOf() reads an object whether it is shown or not, so the captions are checked before the
    // settings are opened: they have to be right from the start and not first after a tap.
    shows("Screens/Settings/Switches/TextSize/Caption", "eyes_text_150");
    shows("Screens/Settings/Switches/Contrast/Caption", "eyes_contrast_on");
    shows("Screens/Settings/Switches/Motion/Caption", "eyes_motion_on");
    game.Tap("Screens/MainMenu/Settings");
    // One tap on each row undoes what was saved: the size goes from 150 round to 100, and the
    // contrast and the motion go from on to off.
    for (const char* row : {"TextSize", "Contrast", "Motion"})
        game.Tap(std::string("Screens/Settings/Switches/") + row);
    EXPECT_EQ(Profile::text_size(), 100) << "after the largest size, the first";
    EXPECT_FLOAT_EQ(Eyesight::textScale(), 1);
    EXPECT_EQ(Eyesight::theme(), nullptr);
    EXPECT_FALSE(ReducedMotion::On());
    shows("Screens/Settings/Switches/Contrast/Caption", "eyes_contrast_off");
}

TEST(MainMenuCaptions,
     TheRoundButtonsCaptionsShareOneSizeThatFitsEachBoxAndGrowsWithTheTextSizeInBothLanguages) {
    for (const char* language : {"en", "tr"}) {
        GameLaunch game(language);
        game.Tap("Screens/Tutorial/Skip");
        // Filled in the first round, at scale 1.0, and the larger scales are measured against it,
        // so 1.0 has to stay first in the list.
        int shownAtFirst = 0;
        for (float scale : {1.0f, 1.25f, 1.5f}) {
            SCOPED_TRACE(testing::Message() << language << " at " << scale);
            // Sets the factor directly and not through the settings screen, so nothing is saved in
            // the profile. The frames after it let the captions lay themselves out again.
            Eyesight::SetTextScale(scale);
            game.Frames(2);
            std::vector<int> sizes;
            for (const char* button :
                 {"Map", "Market", "Wheel", "Leaderboard", "Language", "Share"}) {
                auto* caption =
                    game.Find(std::string("Screens/MainMenu/Buttons/") + button + "/Caption")
                        ->GetComponent<Text>();
                sizes.push_back(caption->shownFontSize());
                // The text's natural width against the width of its own box, both in the caption's
                // units, so the scale of the screen plays no part.
                EXPECT_LE(caption->PreferredSize().x, caption->transform().rect().width)
                    << button << " fits its box";
                EXPECT_EQ(caption->shownLines().size(), 1u) << button;
            }
            // Counts the sizes equal to the first one; six of six means that no button differs.
            EXPECT_EQ(std::count(sizes.begin(), sizes.end(), sizes.front()), 6)
                << "one size for all six";
            // The size may fall a fifth short of the full scale, since the captions still have to
            // fit their boxes. A caption of 20 has to reach 20 * 1.5 * 0.8 = 24 at the largest
            // scale and not 30, while at 1.25 the bound is about the first size itself, so there
            // it just must not shrink.
            if (scale == 1.0f) shownAtFirst = sizes.front();
            else
                EXPECT_GE(sizes.front(), shownAtFirst * scale * 0.8f)
                    << "a larger text size grows them";
        }
        // The scale does not belong to the launch, so it is put back before the next language
        // takes its first measure at 1.0.
        Eyesight::Reset();
    }
}

namespace {
/// The corners of an object on the screen: left, bottom, right, top.
std::array<float, 4> Box(GameObject* g) {
    // Corner 0 is the lower left and corner 2 the upper right. These two describe the whole box as
    // long as the object is not rotated.
    Vec2 c[4];
    g->transform().GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}
}  // namespace

TEST(HeadingBars,
     EveryScreenShowsOneHeadingBarWhoseHeadingStaysBetweenBackAndChipAtTheLargestTextSize) {
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        GameLaunch game(language);
        game.Tap("Screens/Tutorial/Skip");
        Eyesight::SetTextScale(1.5f);
        struct Screen {
            const char* name;
            std::vector<std::string> taps;  // from the menu to the screen
        };
        // The settings show no banner, the market, the map and a level do: their bars agree all the
        // same.
        const Screen screens[] = {{"Settings", {"MainMenu/Settings"}},
                                  {"Credits", {"MainMenu/Settings", "Settings/General/Credits"}},
                                  {"Market", {"MainMenu/Buttons/Market"}},
                                  {"Map", {"MainMenu/Buttons/Map"}},
                                  {"Wheel", {"MainMenu/Buttons/Wheel"}},
                                  {"Level", {"MainMenu/Play"}}};
        // The sides of the settings' back button and chip, which the bars of the other screens
        // have to match within half a unit. They are filled in the round for Settings, so that
        // screen has to stay first in the list; otherwise the others would be compared with zeros.
        std::array<float, 4> back{}, chip{};
        for (const Screen& s : screens) {
            SCOPED_TRACE(s.name);
            // Taps in order from the menu, each with time for the transition, since the second
            // button of a longer way is on the screen that the first one opens.
            for (const std::string& tap : s.taps) game.Tap("Screens/" + tap, 60);
            std::string bar = std::string("Screens/") + s.name + "/HeadingBar/";
            ASSERT_TRUE(game.Shown(bar + "Back"));
            if (s.name == std::string("Settings")) {
                back = Box(game.Find(bar + "Back"));
                chip = Box(game.Find(bar + "Diamonds"));
            }
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_NEAR(Box(game.Find(bar + "Back"))[i], back[i], 0.5f) << "back, side " << i;
                EXPECT_NEAR(Box(game.Find(bar + "Diamonds"))[i], chip[i], 0.5f)
                    << "chip, side " << i;
            }
            auto* heading = game.Find(bar + "Heading")->GetComponent<Text>();
            std::array<float, 4> room = Box(heading->gameObject());
            // Sides 0 and 2 are left and right: the heading has to begin after the right side of
            // the back button and end before the left side of the chip.
            EXPECT_GT(room[0], back[2]);
            EXPECT_LT(room[2], chip[0]) << "the heading's box ends before the chip";
            float unit = (room[2] - room[0]) /
                         heading->transform().rect().width;  // screen pixels a reference pixel
            auto* fonts = game.scene().fonts();
            // The font measures in reference pixels, so the width is multiplied by the unit before
            // it is compared. With a box 400 wide in reference pixels and 200 on the screen, the
            // unit is 0.5, and a line of 390 takes 195, within the 200.5 allowed. The extra unit
            // leaves one reference pixel for rounding.
            for (const std::string& line : heading->shownLines())
                EXPECT_LE(fonts->Measure(heading->weight, heading->shownFontSize(), line) * unit,
                          room[2] - room[0] + unit)
                    << line << " fits the heading's box";
            if (s.name == std::string("Credits")) game.Tap(bar + "Back", 60);  // to the settings
            // The credits are reached through the settings, so they need two steps back and the
            // other screens one.
            game.Tap(s.name == std::string("Credits") ? "Screens/Settings/HeadingBar/Back"
                                                      : bar + "Back",
                     60);
            // Stops the test here, because the taps for the next screen start at the menu and
            // would fail for the wrong reason.
            ASSERT_TRUE(game.Shown("Screens/MainMenu"));
        }
        Eyesight::Reset();
    }
}

TEST_F(MainMenuTest, TheBannerOffersTheWheelExceptWhileTheWheelIsInFrontWhereItOffersTheMap) {
    // The banner does not have to be there right after the launch, so the wait gives it up to 600
    // frames.
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Ads/Banner"); }));
    EXPECT_EQ(game.TextOf("Ads/Banner/Text"), Language::Get("ad_banner_wheel"));
    // The wheel in front with the banner showing, as over a level after a tenth pass.
    game.Find("Screens/Wheel")->SetActive(true);
    // Both are switched on by hand, because a wheel opened from the menu keeps the banner away.
    // The frames after it let the banner notice what is in front and change its text.
    game.Find("Ads/Banner")->SetActive(true);
    game.Frames(2);
    EXPECT_EQ(game.TextOf("Ads/Banner/Text"), Language::Get("ad_banner_map"));
    game.Find("Screens/Wheel")->SetActive(false);
    game.Frames(2);
    EXPECT_EQ(game.TextOf("Ads/Banner/Text"), Language::Get("ad_banner_wheel"));
}

TEST_F(MainMenuTest, EveryPopupsTitleKeepsAGapFromItsCloseButton) {
    for (const char* popup :
         {"TopOrder/NoLeftPopup", "TopOrder/GainPopup", "TopOrder/LanguagePopup",
          "TopOrder/NewMapPopup", "Leaderboard"}) {  // the rate popup has Later instead
        SCOPED_TRACE(popup);
        // The popups are not opened here: their corners are read from the built objects while
        // these are hidden, so no taps or waits are needed.
        GameObject* card = game.Find(std::string(popup) + "/Card");
        ASSERT_NE(card, nullptr);
        Vec2 box[4], title[4], close[4];
        card->transform().GetWorldCorners(box);
        card->FindBuilt("Title")->transform().GetWorldCorners(title);
        card->FindBuilt("Close")->transform().GetWorldCorners(close);
        float unit = (box[2].x - box[0].x) / 600;  // world units per reference pixel of the card
        // From the right side of the title to the left side of the close button, in the card's own
        // reference pixels. On a card 300 world units wide the unit is 0.5, so the gap has to be
        // at least 12 world units. The small allowance is for float rounding.
        EXPECT_GE((close[0].x - title[2].x) / unit, 24 - 0.01f);
    }
}

TEST_F(MainMenuTest, ATapOnANotificationDismissesItAndOutsideItTheScreenBelowTakesTheFinger) {
    Scene& scene = game.game->scene();
    Notifications::Instance->Notification(Notifications::NotificationType::Info, "title", "message",
                                          Notifications::NotificationImageType::Info);
    // Time for the card to slide in. The corners below are read once and used for all the points,
    // so it has to have arrived.
    game.Frames(30);
    Vec2 card[4], lane[4];
    game.Find("Notifications/Panel")->transform().GetWorldCorners(card);
    game.Find("Notifications")->transform().GetWorldCorners(lane);
    // Says whether a finger at this point would land on the notification. The ray may hit a child,
    // so the search climbs through the parents; a ray that hits nothing gives null and ends the
    // loop with false.
    auto notification = [&](Vec2 at) {
        for (GameObject* g = scene.events().Raycast(scene, at); g; g = g->parent())
            if (g == game.Find("Notifications")) return true;
        return false;
    };
    const float inset = 4;
    // Three points that are inside or next to the lane but off the card: 4 units in from the
    // lane's left and right sides at the card's middle height, and 12 units under the card.
    const Vec2 outside[] = {
        {lane[0].x + inset, (card[0].y + card[1].y) / 2},      // beside the card
        {(card[0].x + card[2].x) / 2, card[0].y - 3 * inset},  // under it, in the lane
        {lane[2].x - inset, (card[0].y + card[1].y) / 2}};
    for (Vec2 at : outside)
        EXPECT_FALSE(notification(at)) << "the lane takes nothing at " << at.x << "," << at.y;
    EXPECT_TRUE(notification((card[0] + card[2]) * 0.5f));

    game.TapAt((card[0] + card[2]) * 0.5f, 30);
    EXPECT_TRUE(Notifications::Instance->notifIsGoingUp) << "a tap on the card pushes it away";
    EXPECT_TRUE(game.Shown("Screens/MainMenu")) << "and reaches nothing under it";
    // The same point as before the tap, now free, since the card has moved away from it.
    EXPECT_FALSE(notification((card[0] + card[2]) * 0.5f));
    // Shows by a real tap what the ray said: the finger gets through to the menu again.
    game.Tap("Screens/MainMenu/Settings", 40);
    EXPECT_TRUE(game.Shown("Screens/Settings"))
        << "the top bar's settings button is reachable again";
}

TEST_F(MainMenuTest, ANotificationRaisedOverAPopupIsDrawnAboveItAndTakesTheFinger) {
    game.Tap("Screens/MainMenu/Buttons/Language");
    ASSERT_TRUE(game.Shown("TopOrder/LanguagePopup"));
    Notifications::Instance->Notification(Notifications::NotificationType::Error, "title",
                                          "message", Notifications::NotificationImageType::Error);
    game.Frames(30);
    Vec2 corners[4];
    game.Find("Notifications/Panel")->transform().GetWorldCorners(corners);
    GameObject* hit =
        game.game->scene().events().Raycast(game.game->scene(), (corners[0] + corners[2]) * 0.5f);
    ASSERT_NE(hit, nullptr);
    // Compares with the panel itself and not with its parents, so a hit on the popup's card or on
    // its backdrop would fail.
    EXPECT_EQ(hit, game.Find("Notifications/Panel")) << "hit " << hit->name;
}

TEST_F(MainMenuTest, TheOutOfStockPopupShowsTheAreasOfEachNeedAndItsButtonsWork) {
    struct Case {
        const char* need;
        bool left, center, right;
        const char* picture;
    };
    // For each need, which of the three areas are offered and which one picture is shown. Spins
    // have the right area alone; the other needs have all three.
    const Case cases[] = {{"hint", true, true, true, "PictureHint"},
                          {"pass", true, true, true, "PicturePass"},
                          {"dia", true, true, true, "PictureDiamond"},
                          {"spin", false, false, true, "PictureSpin"}};
    AppController* m = AppController::Current();
    for (const Case& c : cases) {
        m->NoLeftPopup(true, c.need, "");
        // Time for the popup to open before its parts are looked at.
        game.Frames(15);
        const std::string card = "TopOrder/NoLeftPopup/Card/";
        EXPECT_EQ(game.Shown(card + "Options/Left"), c.left) << c.need;
        EXPECT_EQ(game.Shown(card + "Options/Center"), c.center) << c.need;
        EXPECT_EQ(game.Shown(card + "Options/Right"), c.right) << c.need;
        // Goes through all four pictures in each case, so a picture left over from the need before
        // would be found.
        for (const char* picture : {"PictureHint", "PicturePass", "PictureDiamond", "PictureSpin"})
            EXPECT_EQ(game.Shown(card + picture), c.picture && std::string(picture) == c.picture)
                << c.need << picture;
        // The keys are put together from the need: "dia" gives no_left_dia and no_left_detail_dia.
        EXPECT_EQ(game.TextOf(card + "Title"), Language::Get(std::string("no_left_") + c.need));
        EXPECT_EQ(game.TextOf(card + "Detail"),
                  Language::Get(std::string("no_left_detail_") + c.need));
        // Closed after each need, so the next one opens it afresh. The object and the popups' own
        // flag are both checked, since they could come to differ.
        game.Tap(card + "Close");
        EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup")) << c.need;
        EXPECT_FALSE(m->popups().isNoLeftPopupShowing());
    }
    // The market area closes the popup and goes to the market.
    m->NoLeftPopup(true, "hint", "hint");
    game.Frames(15);
    game.Tap("TopOrder/NoLeftPopup/Card/Options/Left");
    EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup"));
    EXPECT_TRUE(game.Shown("Screens/Market"));
}

TEST_F(MainMenuTest, TheGainPopupStacksItsItemsAndTheAnnouncementWaitsForThePlayer) {
    AppController* m = AppController::Current();
    // Clears what may already be in the list, so that the count of three below comes from the
    // three gains alone.
    m->RemoveGainedItems();
    m->GainedAnItem("diamond", 100);
    m->GainedAnItem("hint", 2);
    m->GainedAnItem("spin_remaining", 1);
    game.Frames(15);
    GameObject* items = game.Find("TopOrder/GainPopup/Card/Items");
    // Fatal, because the lines below take children 0 to 2 and need them to be there.
    ASSERT_EQ(items->childCount(), 3);
    EXPECT_EQ(items->GetChild(0)->Find("Amount")->GetComponent<Text>()->text(), "100");
    EXPECT_EQ(items->GetChild(1)->Find("Caption")->GetComponent<Text>()->text(),
              Language::Get("hint"));
    // Side by side, left to right, inside the card.
    Vec2 first = items->GetChild(0)->transform().position().xy(),
         last = items->GetChild(2)->transform().position().xy();
    EXPECT_LT(first.x, last.x);
    // The same height within half a unit means one row; with the check before it, the items run
    // from left to right and do not lie on top of each other.
    EXPECT_NEAR(first.y, last.y, 0.5f);
    game.Tap("TopOrder/GainPopup/Card/Ok");
    EXPECT_FALSE(game.Shown("TopOrder/GainPopup"));

    m->NewMapPopup(true, 1);
    game.Frames(2);
    GameObject* sign = game.Find("TopOrder/NewMapPopup/Card/SignPos/SignSingle");
    ASSERT_TRUE(sign) << "a name that fits on one line keeps it";
    EXPECT_EQ(sign->Find("Line1")->GetComponent<Text>()->text(), Language::Get("career_level_1"));
    EXPECT_EQ(sign->Find("Line1")->GetComponent<Text>()->shownLines().size(), 1u);
    // Six hundred frames with no tap: the popup must not close by itself.
    game.Frames(60 * 10);
    EXPECT_TRUE(game.Shown("TopOrder/NewMapPopup")) << "the announcement waits for the player";
    // Called while the popup is still open, so the sign has to be replaced in place. The single
    // child below shows that the old one is gone and not just covered.
    m->NewMapPopup(true, 3);
    game.Frames(2);
    GameObject* card = game.Find("TopOrder/NewMapPopup/Card/SignPos");
    ASSERT_EQ(card->childCount(), 1) << "the old sign goes";
    EXPECT_EQ(card->GetChild(0)->Find("Line1")->GetComponent<Text>()->text(),
              Language::Get("career_level_3"));
    game.Tap("TopOrder/NewMapPopup/Card/Continue");
    EXPECT_FALSE(game.Shown("TopOrder/NewMapPopup"));
}

TEST_F(MainMenuTest, TheRatePopupRatesOrWaitsAndGivesTheMenuBack) {
    AppController* m = AppController::Current();
    auto* menu = game.Find("Screens/MainMenu")->GetComponent<CanvasGroup>();
    m->popups().RateUsPopup();
    game.Frames(15);
    EXPECT_FALSE(menu->interactable);
    game.Tap("RateUsPopup/Card/Later");
    EXPECT_FALSE(game.Shown("RateUsPopup"));
    EXPECT_TRUE(menu->interactable);
    // Later leaves the mark unset, and the popup can be raised again right after it, as the next
    // lines do.
    EXPECT_EQ(Profile::rate_us_clicked(), 0);
    m->popups().RateUsPopup();
    game.Frames(15);
    game.Tap("RateUsPopup/Card/RateNow");
    // Rating sets the mark, opens the store page of the package that GameLaunch names, and gives
    // the menu back.
    EXPECT_EQ(Profile::rate_us_clicked(), 1);
    EXPECT_EQ(game.app.opened.back(), "market://details?id=org.hexhunt.game");
    EXPECT_TRUE(menu->interactable);
    EXPECT_EQ(game.Find("RateUsPopup/Card/Close"), nullptr) << "Later is the one way to put it off";
}

TEST_F(MainMenuTest, EachStarOfTheRatePopupRatesAsRateNowDoes) {
    AppController* m = AppController::Current();
    for (int star = 1; star <= 5; ++star) {
        SCOPED_TRACE(star);
        // The star before has set this to 1, so it is cleared; otherwise the check after the tap
        // would hold without this star doing anything.
        Profile::setRate_us_clicked(0);
        size_t opened = game.app.opened.size();
        m->popups().RateUsPopup();
        game.Frames(15);
        game.Tap("RateUsPopup/Card/Star" + std::to_string(star));
        EXPECT_FALSE(game.Shown("RateUsPopup"));
        EXPECT_EQ(Profile::rate_us_clicked(), 1);
        // Exactly one link for each tap. It is fatal because back() on the next line needs an
        // entry, and the right one is the last only if it was just added.
        ASSERT_EQ(game.app.opened.size(), opened + 1);
        EXPECT_EQ(game.app.opened.back(), "market://details?id=org.hexhunt.game");
        EXPECT_TRUE(game.Find("Screens/MainMenu")->GetComponent<CanvasGroup>()->interactable);
    }
}

TEST_F(MainMenuTest, LeavingFromTheSettingsAsksFirstAndNoKeepsPlaying) {
    game.Tap("Screens/MainMenu/Settings");
    game.Tap("Screens/Settings/Footer/Quit", 15);
    EXPECT_TRUE(game.Shown("TopOrder/ExitConfirmPopup"));
    EXPECT_EQ(game.TextOf("TopOrder/ExitConfirmPopup/Card/Title"), Language::Get("exit_confirm"));
    EXPECT_FALSE(Application::quitRequested()) << "not before the player says so";
    game.Tap("TopOrder/ExitConfirmPopup/Card/No");
    EXPECT_FALSE(game.Shown("TopOrder/ExitConfirmPopup"));
    EXPECT_FALSE(Application::quitRequested());
    // Asked a second time after a No, so the refusal must not keep the question from coming back.
    // The short settle after Yes is enough, because the request has to follow the tap within a few
    // frames.
    game.Tap("Screens/Settings/Footer/Quit", 15);
    game.Tap("TopOrder/ExitConfirmPopup/Card/Yes", 1);
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace hh::test

namespace hh::test {

TEST_F(MainMenuTest, TheBannerIsThereOnlyWhereWhatIsShownNowLetsIt) {
    // Reads the state of the moment at each call, so WaitUntil() can poll it. With no manager
    // there is no banner, and the test for null comes first.
    auto banner = [] { return AdsManager::Instance && AdsManager::Instance->isBannerShowing; };
    for (const char* screen : {"Map", "Market"}) {
        game.Tap(std::string("Screens/MainMenu/Buttons/") + screen, 40);
        // Sixty frames at most, in which no popup is opened or closed, so the change of screen
        // alone has to bring the banner.
        EXPECT_TRUE(game.WaitUntil(banner, 60))
            << screen << ": the banner comes with the screen, with no popup first";
        game.Tap(std::string("Screens/") + screen + "/HeadingBar/Back", 40);
    }
    game.Tap("Screens/MainMenu/Settings", 40);
    EXPECT_FALSE(banner());
    game.Tap("Screens/Settings/General/Language");
    ASSERT_TRUE(game.Shown("TopOrder/LanguagePopup"));
    game.Tap("TopOrder/LanguagePopup/Card/Close");
    // Longer than the 60 frames in which the banner has to come where it is allowed, so a banner
    // wrongly let through by the closing popup would have had time to appear.
    game.Frames(90);
    EXPECT_FALSE(banner()) << "the settings still block it after the language popup";
    game.Tap("Screens/Settings/Footer/Quit", 15);
    game.Tap("TopOrder/ExitConfirmPopup/Card/No");
    // The same wait after a second kind of popup, since each popup that closes could lift the
    // block of the screen under it.
    game.Frames(90);
    EXPECT_FALSE(banner()) << "nor after Leave the game? No";
    game.Tap("Screens/Settings/HeadingBar/Back", 40);
    EXPECT_TRUE(game.WaitUntil(banner, 60)) << "back on the menu";

    // Gives the wheel a spin to use, so that the tap on Spin leads to a gain whatever the profile
    // held before.
    Profile::setSpin_remaining(1);
    game.Tap("Screens/MainMenu/Buttons/Wheel", 40);
    game.Tap("Screens/Wheel/Spin");
    // The gain popup comes when the wheel has come to rest, so the wait runs to 400 frames; the
    // test stops if it does not come.
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("TopOrder/GainPopup"); }, 400));
    game.Tap("TopOrder/GainPopup/Card/Ok");
    game.Frames(90);
    EXPECT_FALSE(banner()) << "the wheel still blocks it after its gain popup";
}

}  // namespace hh::test

namespace hh::test {

TEST(LegalPages, BothPagesShipInBothLanguagesAndScrollThroughEverySection) {
    for (const char* language : {"en", "tr"}) {
        GameLaunch game(language);
        game.Tap("Screens/Tutorial/Skip");
        for (const char* page : {"Privacy", "Terms"}) {
            SCOPED_TRACE(std::string(language) + " " + page);
            game.Tap(std::string("Screens/MainMenu/Legal/") +
                         (std::string(page) == "Privacy" ? "PrivacyPolicy" : "TermsOfUse"),
                     40);
            const std::string screen = std::string("Screens/") + page;
            ASSERT_TRUE(game.Shown(screen));
            GameObject* content = game.Find(screen + "/List/Content");
            // Fatal, so that the loop over the sections cannot pass just because there are hardly
            // any to look at.
            ASSERT_GE(content->childCount(), 6);
            for (const auto& section : content->children()) {
                for (const char* part : {"Heading", "Paragraph"}) {
                    const std::string text = section->FindBuilt(part)->GetComponent<Text>()->text();
                    EXPECT_FALSE(text.empty());
                    // The keys of these texts hold this prefix, so finding it on the screen means
                    // that a key was shown in place of its words.
                    EXPECT_EQ(text.find("legal_"), std::string::npos)
                        << "a text of its own, not its key: " << text;
                }
                auto* paragraph = section->FindBuilt("Paragraph")->GetComponent<Text>();
                EXPECT_EQ(paragraph->shownLines().size() > 1, true)
                    << "a paragraph wraps over its lines";
            }
            Vec2 view[4], all[4];
            game.Find(screen + "/List")->transform().GetWorldCorners(view);
            content->transform().GetWorldCorners(all);
            // Corner 1 lies above corner 0, so each difference is a height: that of all the
            // sections against that of the window they scroll in.
            EXPECT_GT(all[1].y - all[0].y, view[1].y - view[0].y)
                << "longer than the view: it scrolls";
            game.Tap(screen + "/HeadingBar/Back", 40);
            ASSERT_TRUE(game.Shown("Screens/MainMenu"));
        }
        // The recorder belongs to this launch, so the list covers both pages in this language.
        EXPECT_TRUE(game.app.opened.empty()) << "no link is opened";
    }
}

TEST(StorePage, ABuildWhoseSettingsNameNoStorePageNeverAsksForARating) {
    const std::string settings = ::testing::TempDir() + "hexhunt_no_store_settings.json";
    {
        std::string text;
        std::ifstream in(std::string(HEXHUNT_SOURCE_DIR) + "/data/settings.json");
        text.assign(std::istreambuf_iterator<char>(in), {});
        // The key is searched for with its colon, the space and the opening quote, so the value
        // starts right after it and runs to the next quote. For a value abc the search ends three
        // characters on, those three are erased, and the entry stays with nothing between its
        // quotes.
        const std::string key = "\"store_page_base_url\": \"";
        size_t at = text.find(key);
        // Stops if the shipped file is laid out differently, because the edit below relies on this
        // exact spelling.
        ASSERT_NE(at, std::string::npos);
        size_t end = text.find('"', at + key.size());
        text.erase(at + key.size(), end - at - key.size());
        // The stream is a temporary and closes at the end of the statement, so the whole file is
        // on the disk before a launch is given its path.
        std::ofstream(settings) << text;
    }
    // A player well past where ratings are asked for opens a few levels; says whether one was
    // asked.
    auto asked = [](const std::string& settingsFile, bool& rateRow) {
        // The constructor has already launched the game, so the two fields are set first and
        // Launch() is called again after them.
        GameLaunch game("en");
        game.settings = settingsFile;
        game.startLevel = 40;
        game.Launch();
        game.Tap("Screens/Tutorial/Skip");
        game.Tap("Screens/MainMenu/Settings", 40);
        // Looks for the row's existence and not whether it is shown: without a store page it must
        // not be built at all. The check for the credits beside it proves that the settings did
        // open, so a missing row means something.
        rateRow = game.Find("Screens/Settings/General/RateUs") != nullptr;
        EXPECT_TRUE(game.Shown("Screens/Settings/General/Credits"));
        game.Tap("Screens/Settings/HeadingBar/Back", 40);
        // Three levels are opened, and the first request ends the search. Without one, each round
        // goes back to the menu, where the next one starts.
        for (int level = 0; level < 3; ++level) {
            game.Tap("Screens/MainMenu/Play", 60);
            game.Frames(60);
            if (game.Shown("RateUsPopup")) return true;
            game.Tap("Screens/Level/HeadingBar/Back", 40);
        }
        return false;
    };
    bool row = false;
    // The run with a store page comes first as the counterpart: it shows that this player does get
    // asked, so the silence in the second run can be put down to the changed settings alone.
    EXPECT_TRUE(asked("", row)) << "the shipped settings name a store page";
    EXPECT_TRUE(row);
    EXPECT_FALSE(asked(settings, row)) << "no rating request";
    EXPECT_FALSE(row) << "no Rate us row";
    // These settings are reached without a launch object, so the value is put back by hand for the
    // tests that run after this one.
    AppController::settings().hasStorePage =
        true;  // as the next launch with the shipped settings sets it
}

}  // namespace hh::test
