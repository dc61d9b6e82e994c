/*
 * Drives the running game with key and pointer events and checks where the back key leads from
 * panels, popups, the tutorial, a level, the wheel and ads. The fixture listens to the log and
 * gathers in `pressed` the path of each button the back key took, so a test can compare the button
 * as well as the screen that results. A test brings the game to some state, sends a press through
 * `Key`, and then reads `pressed`, the shown objects and the profile or board. `pressed` grows
 * through a whole test unless it is cleared, so a comparison after several presses needs a `clear`
 * or the full list. The last test has its own game and goes back by dragging a finger instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/economy/SpinWheel.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/KeyboardPlay.h"
#include "game/state/Profile.h"
#include "game/text/Utf8.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {

/// The whole game past the tutorial in one language, the back key pressed as a keyboard
/// does, and every button the back key pressed as the manager logs it.
class BackKeyTest : public ::testing::TestWithParam<const char*> {
public:
    // The game is launched with the language of the test's parameter in the initializer, before
    // the listener exists, so lines logged during that launch never reach `pressed`.
    BackKeyTest() : game(GetParam()) {
        listener_ = Log::AddListener([this](Log::Level, std::string_view, std::string_view m) {
            // `rfind` with position 0 tests for a prefix. The prefix is 11 characters long, so
            // "Back: Game/Screens/Tutorial/Skip" is stored as "Screens/Tutorial/Skip", the same
            // form of path that `Find` and `Tap` take. `emplace_back` builds a string of its own
            // from the view, so the entry outlives the log message.
            if (m.rfind("Back: Game/", 0) == 0)
                pressed.emplace_back(m.substr(11));  // below the game's root
        });
    }
    // The listener has to go here, before the members are destroyed. `pressed` is declared after
    // `game` and so dies first; a line logged while the game shuts down would otherwise be written
    // into a dead vector.
    ~BackKeyTest() override { Log::RemoveListener(listener_); }
    // Down and up are sent a frame apart, so the game sees the press in a frame of its own.
    // `settle` is the number of frames run after the release: a small value lets a test look while
    // something still moves, and with 0 no frame follows the release until the caller runs one.
    void Key(int settle = 40) {
        game.scene().PushInput({InputEvent::Type::KeyDown, 0, {}, hh::Key::Back});
        game.Frames(1);
        game.scene().PushInput({InputEvent::Type::KeyUp, 0, {}, hh::Key::Back});
        game.Frames(settle);
    }
    /// Only `screen` of the screens is shown, and no transition covers it.
    bool OnlyScreen(const std::string& screen) const {
        // Fails on a mismatch in either direction. Asked for "Map", an active "Level" gives true
        // != false, and an inactive "Map" gives false != true. Only direct children of "Screens"
        // are compared, so popups under "TopOrder" or at the root, such as "RateUsPopup", do not
        // influence the result and need their own check.
        for (const auto& s : game.Find("Screens")->children())
            if (s->activeSelf() != (s->name == screen)) return false;
        return !game.Shown("Clouds");
    }
    GameLaunch game;
    // Button paths in the order they were pressed, without the leading "Game/".
    std::vector<std::string> pressed;

private:
    int listener_ = 0;
};

using Act = std::function<void(BackKeyTest&)>;
// The step runs later, from the table's loop, when this call's parameter is long gone; the closure
// therefore holds a copy of the path.
Act Tap(std::string path) {
    return [path](BackKeyTest& t) { t.game.Tap(path, 40); };
}
// A failed ASSERT returns from the lambda alone, not from the test. The steps after it would still
// run, and it is the check of `shown` in the loop that then ends the test.
Act OpenLevel() {
    return [](BackKeyTest& t) { ASSERT_TRUE(t.game.OpenLevel()); };
}
// Takes a plain function pointer, to which a lambda without captures converts. The controller is
// looked up when the step runs, not when the table is built, so it is the one current at that
// moment.
Act Call(void (*call)(AppController&)) {
    return [call](BackKeyTest& t) {
        call(*AppController::Current());
        t.game.Frames(30);
    };
}

/// A way into a panel, and what one press of the back key must do there.
struct Case {
    const char* what;
    // Run in order, each step relying on what the one before it opened.
    std::vector<Act> open;  // from the main menu
    const char* shown;      // the panel the last step opened
    const char* presses;    // the close or back button the back key presses
    // A bare name such as "Settings", not a path like the fields above, because `OnlyScreen`
    // compares it with the names of the children of "Screens".
    const char* returnsTo;  // the screen that is alone on screen afterwards
};

}  // namespace

// The cases share one running game, so each must start at the main menu and end there again. The
// final ASSERT of the loop keeps that rule: if the way back fails, the next case would begin on
// the wrong screen and report misleading errors.
TEST_P(BackKeyTest, EveryPanelAndPopupClosesWithTheBackKeyAsItsOwnButtonWould) {
    game.Tap("Screens/Tutorial/Skip");
    ASSERT_TRUE(OnlyScreen("MainMenu"));
    // With no hints left, the level's Hint button brings up "TopOrder/NoLeftPopup" instead of
    // spending one. The cases that go through that popup depend on this.
    Profile::setHint(0);
    // The panels close by differently named buttons: "HeadingBar/Back" on full screens,
    // "Card/Close" on cards and "Card/Later" on the rating popup. Some live under "Screens", some
    // under "TopOrder" and two at the root. A new panel needs a row with its own button and the
    // screen it was opened from.
    const Case cases[] = {
        {"settings",
         {Tap("Screens/MainMenu/Settings")},
         "Screens/Settings",
         "Screens/Settings/HeadingBar/Back",
         "MainMenu"},
        {"credits",
         {Tap("Screens/MainMenu/Settings"), Tap("Screens/Settings/General/Credits")},
         "Screens/Credits",
         "Screens/Credits/HeadingBar/Back",
         "Settings"},
        {"how to play",
         {Tap("Screens/MainMenu/Settings"), Tap("Screens/Settings/General/HowToPlay")},
         "Screens/Settings/HowToPlay",
         "Screens/Settings/HowToPlay/Card/Close",
         "Settings"},
        {"leaving, asked in the settings",
         {Tap("Screens/MainMenu/Settings"), Tap("Screens/Settings/Footer/Quit")},
         "TopOrder/ExitConfirmPopup",
         "TopOrder/ExitConfirmPopup/Card/Close",
         "Settings"},
        {"language from the settings",
         {Tap("Screens/MainMenu/Settings"), Tap("Screens/Settings/General/Language")},
         "TopOrder/LanguagePopup",
         "TopOrder/LanguagePopup/Card/Close",
         "Settings"},
        {"privacy policy from the settings",
         {Tap("Screens/MainMenu/Settings"), Tap("Screens/Settings/Footer/PrivacyPolicy")},
         "Screens/Privacy",
         "Screens/Privacy/HeadingBar/Back",
         "Settings"},
        {"terms of service from the menu",
         {Tap("Screens/MainMenu/Legal/TermsOfUse")},
         "Screens/Terms",
         "Screens/Terms/HeadingBar/Back",
         "MainMenu"},
        {"map",
         {Tap("Screens/MainMenu/Buttons/Map")},
         "Screens/Map",
         "Screens/Map/HeadingBar/Back",
         "MainMenu"},
        {"a chapter of the map",
         {Tap("Screens/MainMenu/Buttons/Map"), Tap("Screens/Map/Path/Content/Milestone1")},
         "Screens/Map/Popup",
         "Screens/Map/Popup/Card/Close",
         "Map"},
        {"market",
         {Tap("Screens/MainMenu/Buttons/Market")},
         "Screens/Market",
         "Screens/Market/HeadingBar/Back",
         "MainMenu"},
        {"wheel",
         {Tap("Screens/MainMenu/Buttons/Wheel")},
         "Screens/Wheel",
         "Screens/Wheel/HeadingBar/Back",
         "MainMenu"},
        {"leaderboard",
         {Tap("Screens/MainMenu/Buttons/Leaderboard")},
         "Leaderboard",
         "Leaderboard/Card/Close",
         "MainMenu"},
        {"language",
         {Tap("Screens/MainMenu/Buttons/Language")},
         "TopOrder/LanguagePopup",
         "TopOrder/LanguagePopup/Card/Close",
         "MainMenu"},
        {"rate us",
         {Call([](AppController& m) { m.popups().RateUsPopup(); })},
         "RateUsPopup",
         "RateUsPopup/Card/Later",
         "MainMenu"},
        {"gains",
         {Call([](AppController& m) { m.GainedAnItem("diamond", 5); })},
         "TopOrder/GainPopup",
         "TopOrder/GainPopup/Card/Close",
         "MainMenu"},
        {"a new section",
         {Call([](AppController& m) { m.NewMapPopup(true, 1); })},
         "TopOrder/NewMapPopup",
         "TopOrder/NewMapPopup/Card/Close",
         "MainMenu"},
        {"level", {OpenLevel()}, "Screens/Level", "Screens/Level/HeadingBar/Back", "MainMenu"},
        {"map from a level",
         {OpenLevel(), Tap("Screens/Level/Bottom/MapButton")},
         "Screens/Map",
         "Screens/Map/HeadingBar/Back",
         "Level"},
        {"market from a level",
         {OpenLevel(), Tap("Screens/Level/HeadingBar/Diamonds")},
         "Screens/Market",
         "Screens/Market/HeadingBar/Back",
         "Level"},
        {"out of hints in a level",
         {OpenLevel(), Tap("Screens/Level/Bottom/Hint")},
         "TopOrder/NoLeftPopup",
         "TopOrder/NoLeftPopup/Card/Close",
         "Level"},
        {"wheel from a level",
         {OpenLevel(), Tap("Screens/Level/Bottom/Hint"),
          Tap("TopOrder/NoLeftPopup/Card/Options/Center")},
         "Screens/Wheel",
         "Screens/Wheel/HeadingBar/Back",
         "Level"},
        {"market from the wheel's shortage",
         {Tap("Screens/MainMenu/Buttons/Wheel"),
          Call([](AppController& m) { m.NoLeftPopup(true, "dia", "diamond"); }),
          Tap("TopOrder/NoLeftPopup/Card/Options/Left")},
         "Screens/Market",
         "Screens/Market/HeadingBar/Back",
         "Wheel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Act& step : c.open) step(*this);
        ASSERT_TRUE(game.Shown(c.shown));
        // Drops what the previous case's way back to the menu has added, so the comparison below
        // sees one press only.
        pressed.clear();
        Key();
        // Comparing the whole vector also fails when the press reached no button, or when it
        // closed the popup and the screen behind it together.
        EXPECT_EQ(pressed, std::vector<std::string>{c.presses});
        EXPECT_FALSE(game.Shown(c.shown)) << "closed";
        EXPECT_TRUE(OnlyScreen(c.returnsTo)) << "back where it was opened";
        EXPECT_FALSE(game.Shown("TopOrder")) << "no popup left open";
        // From "Level", "Settings", "Map" or "Wheel" further presses lead to the menu. The loop
        // stops as soon as the menu is alone, because one press more would ask about leaving the
        // game. The limit of three keeps a screen that does not react from looping forever.
        for (int i = 0; i < 3 && !OnlyScreen("MainMenu"); ++i) Key();
        ASSERT_TRUE(OnlyScreen("MainMenu")) << "the back key leads on to the menu";
    }
}

// Odd presses ask and even ones answer no: the first opens the popup, the second closes it without
// quitting, the third opens it again, and only the tap on Yes requests the end.
TEST_P(BackKeyTest, TheMenuAsksBeforeLeavingAndLeavesWhenTheAnswerIsYes) {
    game.Tap("Screens/Tutorial/Skip");
    Key();
    EXPECT_EQ(pressed, std::vector<std::string>{"Screens/MainMenu/ExitGame"});
    EXPECT_TRUE(game.Shown("TopOrder/ExitConfirmPopup"));
    // The expected title comes from the language table, so the same line holds for both languages
    // the suite runs in.
    EXPECT_EQ(game.TextOf("TopOrder/ExitConfirmPopup/Card/Title"), Language::Get("exit_confirm"));
    Key();
    EXPECT_FALSE(game.Shown("TopOrder/ExitConfirmPopup")) << "the back key says no";
    EXPECT_FALSE(Application::quitRequested());
    Key();
    ASSERT_TRUE(game.Shown("TopOrder/ExitConfirmPopup"));
    game.Tap("TopOrder/ExitConfirmPopup/Card/Yes", 1);
    EXPECT_TRUE(Application::quitRequested());
}

// Nothing skips the tutorial first, since the fixture starts in it. The profile flag is checked
// besides the screen, because merely hiding the tutorial would leave it unfinished in the player's
// state.
TEST_P(BackKeyTest, TheTutorialIsLeftAsItsSkipLeavesIt) {
    ASSERT_TRUE(game.Shown("Screens/Tutorial"));
    Key();
    EXPECT_EQ(pressed, std::vector<std::string>{"Screens/Tutorial/Skip"});
    EXPECT_TRUE(OnlyScreen("MainMenu"));
    EXPECT_EQ(Profile::is_tut_game_finished(), 1);
}

TEST_P(BackKeyTest, AtAFirstStartTheBackKeyWaitsUntilTheTutorialIsUp) {
    game.Launch(0);  // the first start again, the key pressed in its very first frame
    // The key goes down before the first frame has run, and 41 frames follow in all. By then the
    // tutorial is up and `pressed` is still empty, so the early press is dropped rather than kept
    // and applied later; a second press is needed to skip.
    Key();
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(game.Shown("TopOrder/ExitConfirmPopup"))
        << "the menu the tutorial covers is not asked to leave";
    ASSERT_TRUE(OnlyScreen("Tutorial"));
    Key();
    EXPECT_EQ(pressed, std::vector<std::string>{"Screens/Tutorial/Skip"});
}

TEST_P(BackKeyTest, BackFromTheMapOfALevelGivesTheLevelBackWithItsFoundWords) {
    game.Tap("Screens/Tutorial/Skip");
    // Progress is kept per language and the suite runs in both, so both values are raised. This
    // has to happen before the level opens, as 40 is what makes the rating popup appear.
    Profile::setCareer_level_real_en(40);
    Profile::setCareer_level_real_tr(40);
    ASSERT_TRUE(game.OpenLevel());
    ASSERT_TRUE(game.Shown("RateUsPopup")) << "asked for past level 25";
    Key();
    EXPECT_EQ(pressed, std::vector<std::string>{"RateUsPopup/Card/Later"}) << "the popup first";
    ASSERT_TRUE(OnlyScreen("Level"));
    // One word is found below. With a single word that would solve the level, and there would be
    // no half-finished board to come back to.
    ASSERT_GE(game.Career()->board->live().words.size(), 2u) << "a word stays to be found";
    // A copy, because entering the word removes it from the live list and a reference into that
    // list would no longer be valid for the id check at the end.
    WordContent first = game.Career()->board->live().words.front();
    game.Enter(first);
    // The count below is taken once the board has stopped waiting after the entered word, so it is
    // the settled number to compare with on return.
    ASSERT_TRUE(game.WaitUntil([this] { return !game.Career()->board->live().isWaitingActive; }));
    size_t left = game.Career()->board->live().words.size();
    game.Tap("Screens/Level/Bottom/MapButton", 40);
    ASSERT_TRUE(OnlyScreen("Map"));
    Key();
    ASSERT_TRUE(game.WaitUntil(
        [this] { return OnlyScreen("Level") && !game.Career()->board->live().isWaitingActive; }));
    EXPECT_EQ(game.Career()->board->live().words.size(), left) << "the found word stays found";
    // The count alone could match with a different word missing; the id shows that it is the found
    // word that stayed away.
    for (const WordContent& w : game.Career()->board->live().words) EXPECT_NE(w.id, first.id);
}

TEST_P(BackKeyTest, TheWheelBroughtUpOverALevelGoesBackToThatLevelWithoutRebuildingIt) {
    game.Tap("Screens/Tutorial/Skip");
    ASSERT_TRUE(game.OpenLevel());
    ASSERT_FALSE(game.Career()->board->live().hivePatterns.empty());
    // Kept for its address alone and never dereferenced after the key press, since a rebuilt level
    // would have destroyed the hive it points to.
    HivePattern* hive = game.Career()->board->live().hivePatterns.front().get();
    // Switched on directly, without a change of screen, so the level behind it is not left in the
    // usual way.
    game.Find("Screens/Wheel")->SetActive(true);  // as every tenth pass brings it up
    game.Frames(5);
    Key();
    EXPECT_TRUE(OnlyScreen("Level"));
    ASSERT_FALSE(game.Career()->board->live().hivePatterns.empty());
    EXPECT_EQ(game.Career()->board->live().hivePatterns.front().get(), hive)
        << "the same hive, not a new level";
}

TEST_P(BackKeyTest, TheWheelIgnoresTheBackKeyWhileItTurnsAndClosesItsGainFirstAtRest) {
    game.Tap("Screens/Tutorial/Skip");
    // One spin must be available, or the tap on Spin would not start the wheel.
    Profile::setSpin_remaining(1);
    game.Tap("Screens/MainMenu/Buttons/Wheel", 40);
    game.Tap("Screens/Wheel/Spin", 10);
    ASSERT_TRUE(game.Find("Screens/Wheel/Wheel")->GetComponent<SpinWheel>()->isSpinning());
    // Only six frames pass in all, so the checks below happen while the wheel still turns.
    Key(5);
    EXPECT_TRUE(pressed.empty()) << "ignored while it turns";
    EXPECT_TRUE(OnlyScreen("Wheel"));
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("TopOrder/GainPopup"); }, 600));
    Key();
    Key();
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The order of the two paths is part of the check: the gain closes first, the wheel second.
    EXPECT_EQ(pressed, (std::vector<std::string>{"TopOrder/GainPopup/Card/Close",
                                                 "Screens/Wheel/HeadingBar/Back"}));
    EXPECT_TRUE(OnlyScreen("MainMenu"));
}

TEST_P(BackKeyTest, EscapeClearsAKeyboardSelectionFirstAndGoesBackOnlyAtTheNextPress) {
    game.Tap("Screens/Tutorial/Skip");
    ASSERT_TRUE(game.OpenLevel());
    std::vector<std::string> tiles = SplitNames(game.Career()->board->live().words.front().answer);
    // The drag below takes two tiles. With at least three in the word, those two are only a part
    // of it and cannot complete it.
    ASSERT_GE(tiles.size(), 3u);
    game.Drag({tiles[0], tiles[1]}, false);  // the finger stays down on the second letter
    ASSERT_FALSE(game.Career()->board->live().openedLetters.empty()) << "a selection is held";
    Key();
    EXPECT_TRUE(game.Career()->board->live().openedLetters.empty()) << "cleared";
    // The press was used up by clearing the selection and did not reach the level's back button.
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(OnlyScreen("Level"));
    // The drag left the finger down, so it is lifted here by hand before the next press is judged.
    game.scene().PushInput({InputEvent::Type::PointerUp, 0, {}});
    game.Frames(5);
    Key();
    EXPECT_EQ(pressed, std::vector<std::string>{"Screens/Level/HeadingBar/Back"});
    EXPECT_TRUE(OnlyScreen("MainMenu"));
}

TEST_P(BackKeyTest, WordsTypedOnWithoutEnterAreTakenAndKeysWhileTheLastFliesActOnNoSelection) {
    game.Tap("Screens/Tutorial/Skip");
    ASSERT_TRUE(game.OpenLevel());
    CareerLevelScreen* career = game.Career();
    // A copy of the list, since the live one shrinks as words are taken and the second word is
    // still needed afterwards.
    const std::vector<WordContent> words = career->board->live().words;
    ASSERT_EQ(words.size(), 2u) << "the first level's hive holds two words";
    // The same word in two forms: its letters as a keyboard types them, and the names of the tiles
    // that carry them. The text is split by letter and not by byte, because Turkish letters such
    // as "Ğ" take two bytes in UTF-8.
    std::vector<std::string> second = Utf8::Letters(words[1].answerDecoded);
    std::vector<std::string> secondTiles = SplitNames(words[1].answer);
    int wrongChecks = 0;
    int listener =
        Log::AddListener([&wrongChecks](Log::Level, std::string_view, std::string_view m) {
            if (m == "Sequence Check: Wrong") ++wrongChecks;
        });
    auto* keys = game.Find("Screens/Level")->GetComponent<KeyboardPlay>();
    // The content's own letters are what a keyboard types, once it is upper case.
    keys->Type(words[0].answerDecoded + second[0]);
    ASSERT_EQ(career->board->live().words.size(), 1u) << "the first word is taken";
    // One string held the whole first word and the first letter of the second. No Enter separates
    // them, so the first word must have been taken on its own, leaving exactly one letter
    // selected.
    ASSERT_EQ(career->board->live().openedLetters.size(), 1u)
        << "the next letter starts the next word";
    EXPECT_EQ(career->board->live().openedLetters[0]->GetUniqueName(), secondTiles[0]);
    std::string rest;
    // Starts at 1 because the second word's first letter is already selected; for a word of four
    // letters, three are typed here.
    for (size_t i = 1; i < second.size(); ++i) rest += second[i];
    keys->Type(rest);
    EXPECT_TRUE(career->board->live().words.empty()) << "the last word, typed whole, is taken";
    // Just two frames, so that the letters of the last word have not landed yet. The ASSERT below
    // confirms that before the keys are tried.
    game.Frames(2);
    ASSERT_TRUE(std::any_of(secondTiles.begin(), secondTiles.end(), [career](const std::string& t) {
        return !career->board->live().letters.at(t)->isNotified;
    })) << "its letters are still on their way";
    // Enter could check the letters in flight as a new word, and Escape could be spent on clearing
    // them. The counter and `pressed` show that neither happens.
    game.Press(hh::Key::Enter);
    Key(1);
    Log::RemoveListener(listener);
    EXPECT_EQ(wrongChecks, 0) << "the flying letters are not checked again";
    EXPECT_EQ(pressed, std::vector<std::string>{"Screens/Level/HeadingBar/Back"})
        << "Escape goes back at once";
    game.Frames(40);
    EXPECT_TRUE(OnlyScreen("MainMenu"));
}

TEST_P(BackKeyTest, TheBackKeyWaitsWhileTheScreenChangesAndWhileAnAdStillRuns) {
    game.Tap("Screens/Tutorial/Skip");
    // Three frames are too few for the change of screen to finish, which leaves the veil up for
    // the press that follows.
    game.Tap("Screens/MainMenu/Settings", 3);
    ASSERT_TRUE(game.Shown("Clouds"));
    Key(0);
    EXPECT_TRUE(pressed.empty()) << "ignored behind the veil";
    game.Frames(40);
    EXPECT_TRUE(OnlyScreen("Settings")) << "the change went on to its end";
    Key();
    ASSERT_TRUE(OnlyScreen("MainMenu"));

    // Out of hints in a level, the player watches a video for one.
    Profile::setHint(0);
    ASSERT_TRUE(game.OpenLevel());
    game.Tap("Screens/Level/Bottom/Hint");
    game.Tap("TopOrder/NoLeftPopup/Card/Options/Right", 0);
    ASSERT_TRUE(game.WaitUntil([this] { return game.Find("Ads/RewardedVideo") != nullptr; }, 300));
    // The press that led from the settings to the menu is still in the list.
    pressed.clear();
    Key(5);
    EXPECT_TRUE(pressed.empty()) << "a running video ignores the back key";
    ASSERT_TRUE(
        game.WaitUntil([this] { return game.Shown("Ads/RewardedVideo/Card/Earned"); }, 600));
    Key();
    EXPECT_EQ(pressed, std::vector<std::string>{"Ads/RewardedVideo/Card/Close"})
        << "at its end it closes";
    // The video is gone from the scene, not merely hidden, as `Find` no longer returns it.
    EXPECT_EQ(game.Find("Ads/RewardedVideo"), nullptr);
    EXPECT_TRUE(game.WaitUntil([] { return Profile::hint() == 1; }))
        << "the hint it was watched for";
    EXPECT_TRUE(OnlyScreen("Level"));

    ASSERT_TRUE(game.Shown("TopOrder/GainPopup")) << "the hint is shown as a gain";
    // Closes the gain so that no popup is open when the interstitial comes up; otherwise a press
    // in the next part could go to the popup.
    Key();
    EXPECT_FALSE(game.Shown("TopOrder"));

    // An interstitial over the level: held until its close button shows, then closed by it.
    AppController::Current()->refs.adsManager->RequestInterstitialVideo(true);
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Ads/Interstitial"); }, 300));
    pressed.clear();
    // A short settle keeps this press within the countdown, before the close button exists to take
    // it.
    Key(5);
    EXPECT_TRUE(pressed.empty()) << "its countdown runs";
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Ads/Interstitial/Card/Close"); }, 600));
    Key();
    EXPECT_EQ(pressed, std::vector<std::string>{"Ads/Interstitial/Card/Close"});
    EXPECT_EQ(game.Find("Ads/Interstitial"), nullptr);
    EXPECT_TRUE(OnlyScreen("Level"));
}

TEST_P(BackKeyTest, AnAdInFrontTakesTheBackKeyAloneWhateverEndsBehindIt) {
    game.Tap("Screens/Tutorial/Skip");
    ASSERT_TRUE(game.OpenLevel());
    // The interstitial comes up, and the level changes to the map behind it as at a chapter's
    // end: the veil's end frees the back key while the ad still counts down.
    AppController::Current()->refs.adsManager->RequestInterstitialVideo(true);
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Ads/Interstitial"); }, 300));
    // Pressed through its component, with no pointer event, so the ad lying in front has no part
    // in it and the level changes behind it.
    game.Find("Screens/Level/Bottom/MapButton")->GetComponent<Button>()->Press();
    ASSERT_TRUE(game.WaitUntil([this] { return OnlyScreen("Map"); }, 120));
    // Guards the premise of the test: the change of screen has to end before the countdown does,
    // otherwise the press below would rightly close the ad.
    ASSERT_FALSE(game.Shown("Ads/Interstitial/Card/Close")) << "still counting down";
    pressed.clear();
    Key(5);
    EXPECT_TRUE(pressed.empty()) << "nothing behind the ad is pressed";
    EXPECT_TRUE(OnlyScreen("Map"));
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Ads/Interstitial/Card/Close"); }, 600));
    Key();
    EXPECT_EQ(pressed, std::vector<std::string>{"Ads/Interstitial/Card/Close"})
        << "only the ad's close";
    EXPECT_EQ(game.Find("Ads/Interstitial"), nullptr);
    EXPECT_TRUE(OnlyScreen("Map")) << "the map stays";
    // With the ad gone, the same key acts on the map again and returns to the level it was opened
    // from.
    Key();
    EXPECT_TRUE(OnlyScreen("Level")) << "the next press goes back from the map";
}

// Runs each of the tests above once per language, with the value handed to the fixture's
// constructor through `GetParam`.
INSTANTIATE_TEST_SUITE_P(BothLanguages, BackKeyTest, ::testing::Values("en", "tr"));

}  // namespace hh::test

namespace hh::test {

TEST(PullBack, PullingALongPageDownPastItsTopByAFingerGoesBackAndAShortPullDoesNot) {
    GameLaunch game;
    game.Tap("Screens/Tutorial/Skip", 40);
    struct Page {
        std::vector<std::string> taps;  // from the main menu
        // Full paths here, as they are passed to `Shown` and extended with "/List" or
        // "/HeadingBar/Back".
        const char* screen;
        const char* behind;  // where going back leads
    };
    const Page pages[] = {
        {{"Screens/MainMenu/Settings", "Screens/Settings/General/Credits"},
         "Screens/Credits",
         "Screens/Settings"},
        {{"Screens/MainMenu/Legal/PrivacyPolicy"}, "Screens/Privacy", "Screens/MainMenu"},
        {{"Screens/MainMenu/Legal/TermsOfUse"}, "Screens/Terms", "Screens/MainMenu"},
    };
    // A finger pressed in the list and moved down by a share of the list's height, then lifted.
    auto pull = [&](const std::string& list, float share) {
        Vec2 c[4];
        game.Find(list)->transform().GetWorldCorners(c);
        float height = std::abs(c[2].y - c[0].y);
        // Corners 0 and 2 are opposite, so half their sum is the centre. The pull starts a quarter
        // of the height above it, which keeps even the long one inside the list: with share 0.6 it
        // ends at 0.25 - 0.6 = -0.35 of the height, and the lower edge is at -0.5.
        Vec2 from = (c[0] + c[2]) * 0.5f + Vec2{0, height / 4};
        game.scene().PushInput({InputEvent::Type::PointerDown, 0, from});
        game.Frames(1);
        // Twelve moves in twelve frames make a steady pull; with share 0.6 each covers a twentieth
        // of the list's height. Down is towards smaller y, hence the subtraction.
        for (int s = 1; s <= 12; ++s) {
            game.scene().PushInput(
                {InputEvent::Type::PointerMove, 0, from - Vec2{0, height * share * float(s) / 12}});
            game.Frames(1);
        }
        game.scene().PushInput({InputEvent::Type::PointerUp, 0, from - Vec2{0, height * share}});
        // Time for either outcome to finish, the list springing back or the screen changing.
        game.Frames(50);
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.screen);
        for (const std::string& tap : p.taps) game.Tap(tap, 40);
        ASSERT_TRUE(game.Shown(p.screen));
        std::string list = std::string(p.screen) + "/List";
        // The short pull comes first because it leaves the page open for the long one.
        pull(list, 0.1f);
        EXPECT_TRUE(game.Shown(p.screen)) << "a short pull springs back";
        pull(list, 0.6f);
        EXPECT_FALSE(game.Shown(p.screen)) << "a long pull goes back";
        EXPECT_TRUE(game.Shown(p.behind));
        // Only the credits lead back to somewhere other than the menu, and the next page's taps
        // start there. The conversion to a string makes this compare text instead of two pointers.
        if (std::string(p.behind) != "Screens/MainMenu")
            game.Tap(std::string(p.behind) + "/HeadingBar/Back", 40);
        ASSERT_TRUE(game.Shown("Screens/MainMenu"));
    }
}

}  // namespace hh::test
