/*
 * Plays the tutorial in a running game with taps, drags and keys, and checks after a move what the
 * player would see. One table, script, holds the moves in order with the state expected after
 * each; tests either walk it line by line or use it to reach a given step. TutorialRun carries out
 * the moves and waits for the board, so a test begins its own checks from a known state.
 * TutorialFlow repeats its tests per language, TutorialLook per language and window size,
 * comparing rectangles on screen. Moves must follow the table's order, because each starts from
 * the state the one before left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "game/localization/LanguageSetterText.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/HiveShelf.h"
#include "game/puzzle/LetterHolder.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "game/text/Utf8.h"
#include "game/tutorial/TutorialGuide.h"
#include "game/tutorial/TutorialLevelScreen.h"
#include "game/tutorial/TutorialSkipper.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {

/// What moves the guidance on, and the step it has reached after it.
enum class Move { Tap, SolveHive, Pass };
// One line of the script: a move and the state to be found once it has been played. The table
// fills the fields by position, so reordering them here changes the meaning of its numbers.
struct Expected {
    Move move;
    // Usually one more than in the line before. The ninth line is the exception: solving the
    // second hive of level 3 moves the level from 3 to 4 and leaves the step at 8.
    int step;
    int level;     // the tutorial level in play afterwards (5: past the content)
    int anchor;    // where the describer stands, -1 hidden
    // Differs from step in the fourth line alone: step 4 brings no text of its own, so the
    // describer still shows that of step 3.
    int textStep;  // the step whose text it shows
};
// The shipped content: levels 1 (one hive), 2 (ID 2), 3 (ID 3, two hives), 4 (two hives).
const Expected script[] = {
    {Move::Tap, 1, 1, 1, 1},       {Move::Tap, 2, 1, 2, 2},       {Move::Tap, 3, 1, 2, 3},
    {Move::SolveHive, 4, 2, 0, 3}, {Move::SolveHive, 5, 3, 3, 5}, {Move::Tap, 6, 3, 3, 6},
    {Move::SolveHive, 7, 3, 2, 7}, {Move::Tap, 8, 3, 2, 8},       {Move::SolveHive, 8, 4, 2, 8},
    {Move::SolveHive, 9, 4, 4, 9}, {Move::Pass, 10, 5, 4, 10},    {Move::Tap, 11, 5, 4, 11},
};

/// A tutorial played from a fresh folder, in one language on one window.
class TutorialRun {
protected:
    // The launch happens here, so a test body starts with the tutorial already on its way in.
    TutorialRun(const char* language, Vec2 window) : game(language, window) {}
    // Looked up again at each call instead of being kept, so the pointer stays right for tests
    // that launch the game a second time.
    TutorialLevelScreen* board() const {
        return game.Find("Screens/Tutorial")->GetComponent<TutorialLevelScreen>();
    }
    // The guide hangs on the object with the empty path, not on the tutorial screen, so tests can
    // still ask it for its state after the screen has closed.
    TutorialGuide* guide() const { return game.Find("")->GetComponent<TutorialGuide>(); }
    /// The board takes input and the hive in play stands still with its tiles in.
    bool Settled() {
        // The conditions must hold together in one frame. Checking them one after another could
        // let the board close again, or a tile start moving, between two checks.
        return game.WaitUntil([this] {
            TutorialLevelScreen* b = board();
            if (b->board->live().isWaitingActive || b->board->live().hivePatterns.empty() ||
                !b->board->live().isHintUsable)
                return false;
            // The hive in play is the last of the list; a waiting one stands before it. A null
            // hive, or one without an animation, counts as standing still.
            HivePattern* hive = b->board->live().hivePatterns.back().get();
            Animation* motion = hive ? hive->animationSource.get() : nullptr;
            bool popping =
                std::any_of(b->board->live().letters.begin(), b->board->live().letters.end(),
                            [](const auto& t) {
                                // A null tile or one without an animation does not hold up the
                                // wait.
                                return t.second && t.second->anim && t.second->anim->isPlaying();
                            });
            return !(motion && motion->isPlaying()) && !popping && !game.Shown("Clouds");
        });
    }
    /// After the screen came up: the describer shows the welcome.
    void WaitForWelcome() {
        // A fatal assertion leaves just the function it stands in. After a failure here the
        // calling test goes on, and its next check fails as well.
        ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Screens/Tutorial/Describer"); }));
    }
    /// `eachFrame` is called at every frame after the last word, while the next step comes.
    void SolveHive(const std::function<void()>& eachFrame = {}) {
        ASSERT_TRUE(Settled()) << "the level is built";
        // Level and hive count together tell when a hive is done. With one hive left, the level
        // number changes while the count may stay at 1; with two, the level stays and the count
        // falls from 2 to 1.
        int level = board()->levelIndex();
        size_t hives = board()->board->live().hivePatterns.size();
        auto same = [&] {
            return level == board()->levelIndex() &&
                   hives == board()->board->live().hivePatterns.size();
        };
        // Found words leave the list, so the front word is a new one at each try. The bound of six
        // ends the loop if a word is not accepted, instead of dragging it forever; the caller then
        // sees the wrong step or level.
        for (int tries = 0; tries < 6 && same(); ++tries) {
            // After a word the board may be closed for a moment, or the hive may already be on its
            // way out. Waiting for either one avoids a time-out after the last word.
            ASSERT_TRUE(game.WaitUntil([&] {
                return !same() || (!board()->board->live().isWaitingActive &&
                                   !board()->board->live().words.empty());
            }));
            // The hive may have changed during the wait. Without this exit the loop would go on to
            // drag a word of the next hive.
            if (!same()) break;
            ASSERT_TRUE(Settled());
            // The answer is split into tile names, and the drag passes over those tiles in the
            // order of the word.
            game.Drag(SplitNames(board()->board->live().words.front().answer), true,
                      board()->board.get());
            game.Frames(2);
        }
        // A hive change is a step 0.65 s later, its describer shows 0.25 s after that.
        for (int frame = 0; frame < 70; ++frame) {
            // At 60 frames a second those 0.9 s are 54 frames, so 70 leave 16 to spare. The frames
            // run one at a time to let the callback see each of them.
            game.Frames(1);
            if (eachFrame) eachFrame();
        }
    }
    // SolveHive waits for the board itself and Pass does so here. Tap does not wait, since the
    // step control can be pressed while a hive is still coming in.
    void Do(Move move) {
        switch (move) {
            case Move::Tap: game.Tap("Screens/Tutorial/Describer/StepControl", 20); break;
            case Move::SolveHive: SolveHive(); break;
            case Move::Pass:
                ASSERT_TRUE(Settled());
                game.Tap("Screens/Tutorial/Bottom/Pass", 20);
                break;
        }
    }
    /// Plays the tutorial up to (and including) script line `lines`.
    void PlayLines(size_t lines) {
        // Expects a tutorial that has just been opened. PlayLines(5) plays script[0] to script[4]
        // and ends at step 5 on level 3; PlayLines(0) just waits for the welcome.
        WaitForWelcome();
        for (size_t i = 0; i < lines; ++i) Do(script[i].move);
    }
    GameLaunch game;
};

class TutorialFlow : public ::testing::TestWithParam<const char*>, protected TutorialRun {
protected:
    // The window is passed value-initialised, because these tests follow the course of the
    // tutorial and not its layout.
    TutorialFlow() : TutorialRun(GetParam(), {}) {}
};

}  // namespace

TEST_P(TutorialFlow, AFirstRunPlaysEveryGuidanceStepInTheOrderOfTheContent) {
    // The state at step 0 is checked by hand, as the script's first line describes the state after
    // the first tap.
    ASSERT_TRUE(game.Shown("Screens/Tutorial"));
    EXPECT_EQ(guide()->gameTutStep(), 0);
    EXPECT_EQ(game.TextOf("Screens/Tutorial/Level"), Language::Get("level") + " 1");
    EXPECT_FALSE(game.Shown("Screens/Tutorial/Bottom/Hint"));
    EXPECT_FALSE(game.Shown("Screens/Tutorial/Bottom/Pass"));
    WaitForWelcome();
    EXPECT_EQ(guide()->describerAnchor(), 0);
    EXPECT_EQ(guide()->gameDescriberText->key, "tut_game_0");
    for (const Expected& e : script) {
        Do(e.move);
        // The last line needs its own branch: the tutorial leaves by itself soon after it, so the
        // describer is checked while it is still up and the loop ends before the general checks.
        if (e.step == 11) {  // the last line, a moment before the screen is left
            game.Frames(30);
            EXPECT_TRUE(game.Shown("Screens/Tutorial/Describer"));
            EXPECT_EQ(guide()->gameDescriberText->key, "tut_game_11");
            game.Shot(std::string("tutorial_have_fun_") + GetParam());
            break;
        }
        if (e.step == 8) game.Shot(std::string("tutorial_your_turn_") + GetParam());
        SCOPED_TRACE("step " + std::to_string(e.step));
        ASSERT_EQ(guide()->gameTutStep(), e.step);
        EXPECT_EQ(board()->levelIndex(), e.level);
        EXPECT_EQ(game.Shown("Screens/Tutorial/Describer"), e.anchor >= 0);
        if (e.anchor >= 0) {
            EXPECT_EQ(guide()->describerAnchor(), e.anchor);
        }
        EXPECT_EQ(guide()->gameDescriberText->key, "tut_game_" + std::to_string(e.textStep));
        // The tap area must be there on exactly the steps that are read. On the others it would
        // lie over the tiles and keep the player from dragging.
        EXPECT_EQ(game.Shown("Screens/Tutorial/Describer/StepControl"),
                  guide()->readingSteps.contains(e.step));
        EXPECT_EQ(game.Shown("Screens/Tutorial/Bottom/Hint"), e.step >= 5);
        EXPECT_EQ(game.Shown("Screens/Tutorial/Bottom/Pass"), e.step >= 9);
        // Step 7 alone runs at three quarters of the speed, so a movement of 0.75 s takes 1 s
        // there. Checking the other steps too shows that step 8 puts the speed back.
        EXPECT_FLOAT_EQ(Time::timeScale(), e.step == 7 ? 0.75f : 1.0f);
        EXPECT_FLOAT_EQ(guide()->handSpeed(), e.step >= 8 ? 6 : 3);
    }
    // No further tap is made: the farewell has to close the tutorial and bring up the main menu by
    // itself, with the veil gone as well.
    EXPECT_TRUE(game.WaitUntil(
        [this] { return game.Shown("Screens/MainMenu") && !game.Shown("Clouds"); }, 150));
    EXPECT_EQ(Profile::is_tut_game_finished(), 1);
    // The levels of both languages are added, so progress written under the language not being
    // played is noticed too.
    EXPECT_EQ(Profile::career_level_real_en() + Profile::career_level_real_tr(), 0)
        << "the career starts at level 1";
    EXPECT_EQ(Profile::score(), 0);
    // Launching again on the same game keeps the saved profile, which is what makes this a second
    // run.
    game.Launch();
    EXPECT_TRUE(game.Shown("Screens/MainMenu")) << "a finished tutorial does not open again";
}

TEST_P(TutorialFlow, SkippingAtAnyStepFinishesTheTutorialAtNormalSpeed) {
    // The rounds play 0 to 10 moves. Round 4 skips at step 4; round 10 skips at step 9, because
    // script[9].step is 9.
    for (size_t lines = 0; lines + 1 < std::size(script); ++lines) {
        SCOPED_TRACE("skipped after " + std::to_string(lines) + " moves");
        // The first round uses the launch made by the fixture. Later ones follow a skip, which has
        // marked the tutorial as finished, so the mark is cleared before the game is started
        // again.
        if (lines > 0) {
            Profile::setIs_tut_game_finished(0);
            game.Launch();
        }
        PlayLines(lines);
        // With no moves played there is no script line to read, and lines - 1 would wrap around;
        // the welcome is step 0.
        int step = lines == 0 ? 0 : script[lines - 1].step;
        ASSERT_EQ(guide()->gameTutStep(), step);
        game.Tap("Screens/Tutorial/Skip", 40);
        EXPECT_EQ(Profile::is_tut_game_finished(), 1);
        // Matters most in the round with seven moves, which skips at step 7 while time runs at
        // 0.75.
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        // A pending call would move the guidance on after the tutorial has ended. The guide
        // outlives the screen, so it can still be asked here.
        EXPECT_FALSE(guide()->skipper->IsInvoking("Step")) << "no auto-step is pending";
        EXPECT_TRUE(game.Shown("Screens/MainMenu"));
        EXPECT_FALSE(game.Shown("Screens/Tutorial"));
    }
}

TEST_P(TutorialFlow, TheHandGoesOverTheCellsStillToFindAndFindingWordsThreeAndFourReAimsIt) {
    PlayLines(3);  // step 3: the hand shows level 1
    // Gives the tile positions of a word in the order of its letters. The lookup with at() needs
    // the tiles to be on the board, so it has to run before a found word changes them.
    auto tilesOf = [this](const WordContent& word) {
        std::vector<Vec3> at;
        for (const std::string& name : SplitNames(word.answer))
            at.push_back(board()->board->live().letters.at(name)->transform().position());
        return at;
    };
    ASSERT_TRUE(Settled());
    // A copy, because the live list gets shorter as soon as a word is found, while both words are
    // still needed below.
    std::vector<WordContent> words = board()->board->live().words;
    ASSERT_EQ(words.size(), 2u);
    ASSERT_EQ(words[0].id, 3);
    ASSERT_EQ(words[1].id, 4);
    std::vector<Vec3> both = tilesOf(words[0]);
    // The expected path is word 3 followed by word 4, letter by letter. A letter that both words
    // use appears twice.
    for (Vec3 p : tilesOf(words[1])) both.push_back(p);
    EXPECT_TRUE(guide()->handMoving());
    EXPECT_TRUE(game.Shown("Screens/Tutorial/Hand"));
    EXPECT_EQ(guide()->handPath(), both);
    // The hand goes over the path and back to its start.
    Vec3 first = both.front(), last = both.back();
    // The end is waited for first and the start second. In the other order, the hand could satisfy
    // the first wait before it had moved at all.
    EXPECT_TRUE(game.WaitUntil(
        [&] { return Vec3::Distance(guide()->handObject->transform().position(), last) < 3; },
        1200));
    EXPECT_TRUE(game.WaitUntil(
        [&] { return Vec3::Distance(guide()->handObject->transform().position(), first) < 3; },
        1200));
    // Found: word 3 leaves the path, word 4 is all that is left on it.
    std::vector<Vec3> rest = tilesOf(words[1]);
    // The remaining path was worked out before this drag, so it does not depend on what finding
    // the word does to the tiles.
    game.Drag(SplitNames(words[0].answer), true, board()->board.get());
    game.Frames(2);
    EXPECT_EQ(guide()->handPath(), rest);
}

TEST_P(TutorialFlow, FindingAWordWithAnotherIdLeavesTheHandOnItsPath) {
    // Level 1 again, its first word numbered 5: finding it does not re-aim the hand.
    game.Tap("Screens/Tutorial/Skip", 40);
    // The parameter is turned into a string first, since comparing two const char pointers would
    // compare addresses and not the text.
    CareerContent& career =
        std::string(GetParam()) == "en" ? board()->gameData.careerEN : board()->gameData.careerTR;
    // Changed before the tutorial is opened again, so that level 1 is built with the new number.
    // The id check after the moves proves that the change has reached the board.
    career.levels[0].hives[0].words[0].id = 5;
    guide()->OpenGameTutorial();
    PlayLines(3);
    ASSERT_TRUE(Settled());
    // Kept as a copy, because the path is compared after the word has been taken. The check on the
    // number of words makes sure the drag really found it; a missed drag would leave the path
    // unchanged too.
    std::vector<Vec3> before = guide()->handPath();
    ASSERT_EQ(board()->board->live().words.front().id, 5);
    game.Drag(SplitNames(board()->board->live().words.front().answer), true, board()->board.get());
    game.Frames(2);
    ASSERT_EQ(board()->board->live().words.size(), 1u) << "the word is taken";
    EXPECT_EQ(guide()->handPath(), before);
}

TEST_P(TutorialFlow, HintsAndPassesAreFreeAndWorkWithAnEmptyStock) {
    PlayLines(5);  // level 3: the hint is revealed
    Profile::setHint(0);
    Profile::setPass(0);
    // The career counters are noted before the hint and the pass are used, so the end of the test
    // can compare with them whatever their starting values are.
    int wheelCount = RunCounters::Current().totalPassedLevelForSpinWheel,
        adCount = RunCounters::Current().totalPassedLevelForAd;
    ASSERT_TRUE(Settled());
    Do(Move::Tap);  // step 6: the board takes the finger again
    // Counts the opened letter cells of the answer rows afresh at each call, leaving out null
    // entries.
    int filled = 0;
    auto countFilled = [this, &filled] {
        filled = int(std::count_if(board()->board->live().wordHolderLetterHolders.begin(),
                                   board()->board->live().wordHolderLetterHolders.end(),
                                   [](const Ref<LetterHolder>& h) { return h && h->isFounded; }));
    };
    countFilled();
    EXPECT_EQ(filled, 0);
    EXPECT_EQ(guide()->handButton(), game.Find("Screens/Tutorial/Bottom/Hint"))
        << "the hand shows the hint to try";
    game.Tap("Screens/Tutorial/Bottom/Hint", 60);
    countFilled();
    EXPECT_EQ(filled, 1) << "a hint opens a letter";
    // Tried: the hand goes back to the letters still to find.
    EXPECT_EQ(guide()->handButton(), nullptr);
    ASSERT_FALSE(guide()->handPath().empty());
    // The exact order is not tested here. It is enough that each point of the path lies within 1
    // unit of some tile, so the hand cannot still be aiming at the button.
    for (Vec3 p : guide()->handPath())
        EXPECT_TRUE(std::any_of(
            board()->board->live().letters.begin(), board()->board->live().letters.end(),
            [&](const auto& tile) {
                return tile.second && Vec3::Distance(tile.second->transform().position(), p) < 1;
            }));
    EXPECT_EQ(Profile::hint(), 0);
    EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup"));
    // A pass skips the level without a stock and without touching the career's counts.
    int level = board()->levelIndex();
    // Called directly, because the Pass button does not show before step 9 and this is step 6. The
    // level goes from 3 to 4 with the stock still at 0.
    board()->UsePass();
    EXPECT_EQ(board()->levelIndex(), level + 1);
    EXPECT_EQ(Profile::pass(), 0);
    EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup"));
    EXPECT_EQ(RunCounters::Current().totalPassedLevelForSpinWheel, wheelCount);
    EXPECT_EQ(RunCounters::Current().totalPassedLevelForAd, adCount);
    EXPECT_EQ(Profile::career_level_real_en() + Profile::career_level_real_tr(), 0);
}

TEST_P(TutorialFlow, AHintTappedBeforeTheHiveIsInIsUsedOnceTheBoardOpens) {
    PlayLines(5);  // level 3 has come with the hint step
    ASSERT_EQ(guide()->gameTutStep(), 5);
    ASSERT_TRUE(game.Shown("Screens/Tutorial/Describer/StepControl"));
    // The whole test depends on this moment: step 5 has come, but the board does not take input
    // yet. If the hive came in faster, the taps below would prove nothing.
    ASSERT_TRUE(board()->board->live().isWaitingActive) << "the hive of level 3 is not in yet";
    // Both taps run just 2 frames each, so that the hint is pressed before the board opens. The
    // check after them confirms it.
    game.Tap("Screens/Tutorial/Describer/StepControl", 2);
    game.Tap("Screens/Tutorial/Bottom/Hint", 2);
    ASSERT_TRUE(board()->board->live().isWaitingActive);
    ASSERT_TRUE(Settled());
    game.Frames(90);  // the hint's flight
    auto filled = std::count_if(board()->board->live().wordHolderLetterHolders.begin(),
                                board()->board->live().wordHolderLetterHolders.end(),
                                [](const Ref<LetterHolder>& h) { return h && h->isFounded; });
    // Exactly one letter: the early tap is carried out once, neither dropped nor repeated when the
    // board opens.
    EXPECT_EQ(filled, 1) << "the tap was not lost";
    EXPECT_EQ(guide()->handButton(), nullptr) << "tried: the hand goes back to the letters";
}

TEST_P(TutorialFlow, TheHandFollowsTheButtonItRestsOnWhenTheButtonMoves) {
    PlayLines(5);  // the hand rests on the hint
    GameObject* hint = game.Find("Screens/Tutorial/Bottom/Hint");
    ASSERT_EQ(guide()->handButton(), hint);
    // A window that changes size moves the corner buttons; here the hint moves by itself.
    hint->transform().setAnchoredPosition(hint->transform().anchoredPosition() + Vec2{120, 60});
    // Two seconds at 60 frames a second, time for the hand to travel to the new place.
    game.Frames(120);
    Vec2 corners[4];
    hint->transform().GetWorldCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right. They are read after the move, so a
    // hand left at the old place is compared with the button's present bounds.
    Vec2 tip = guide()->handObject->transform().position().xy();
    EXPECT_TRUE(tip.x > corners[0].x && tip.x < corners[2].x && tip.y > corners[0].y &&
                tip.y < corners[2].y)
        << "the fingertip is on the button where it is now";
}

TEST_P(TutorialFlow, OnADesktopEnterOrSpaceGoesOnAndCtrlHTriesTheHintWhereATapWould) {
    auto press = [this](Key key) { game.Press(key); };
    WaitForWelcome();
    press(Key::Enter);
    EXPECT_EQ(guide()->gameTutStep(), 1);
    press(Key::Space);
    EXPECT_EQ(guide()->gameTutStep(), 2);
    // The script lines with index 2 to 4 lead from step 2 to step 5: a tap and two solved hives.
    // Indexes 0 and 1 were replaced by the two key presses.
    for (size_t i = 2; i < 5; ++i) Do(script[i].move);  // on to the hint step, level 3
    ASSERT_EQ(guide()->gameTutStep(), 5);
    ASSERT_TRUE(Settled());
    auto filled = [this] {
        return std::count_if(board()->board->live().wordHolderLetterHolders.begin(),
                             board()->board->live().wordHolderLetterHolders.end(),
                             [](const Ref<LetterHolder>& h) { return h && h->isFounded; });
    };
    press(Key::CtrlH);
    // As long as the wait in the successful case below, so a hint that had been let through would
    // have landed by now and would be counted.
    game.Frames(90);
    EXPECT_EQ(filled(), 0) << "the veil of the reading step lies over the hint";
    press(Key::Enter);
    ASSERT_EQ(guide()->gameTutStep(), 6);
    // The same key and the same wait as before, with step 6 in place of step 5. The reading step
    // is the one difference between no letter and one.
    press(Key::CtrlH);
    game.Frames(90);
    EXPECT_EQ(filled(), 1);
}

TEST_P(TutorialFlow, OnADesktopTypedWordsAreFoundAsInALevelButNotUnderAReadingStep) {
    WaitForWelcome();
    ASSERT_TRUE(Settled());
    // Taken at step 0 and used at step 3. Both belong to level 1, so the words are still the ones
    // on the board.
    std::vector<WordContent> words = board()->board->live().words;
    ASSERT_FALSE(words.empty());
    // One letter is enough: had it been accepted, it would be among the opened letters at once.
    game.Type(Utf8::LetterAt(words.front().answerDecoded, 0));
    EXPECT_TRUE(board()->board->live().openedLetters.empty())
        << "the veil of the reading step lies over the tiles";
    for (size_t i = 0; i < 3; ++i) Do(script[i].move);  // on to the step that asks for the words
    ASSERT_EQ(script[3].move, Move::SolveHive);
    ASSERT_TRUE(Settled());
    // Typing uses the decoded answer, while dragging uses the tile names in the encoded one. The
    // words are typed in a row with no key between them, and a single Enter follows the last.
    for (const WordContent& word : words) game.Type(word.answerDecoded);
    game.Press(Key::Enter);
    EXPECT_TRUE(game.WaitUntil([this] { return board()->levelIndex() == script[3].level; }, 400))
        << "the typed words solve the level";
}

TEST_P(TutorialFlow, AReadingStepGoesOnByItselfFiveSecondsAfterTheLastPress) {
    WaitForWelcome();
    // Frames run at 60 a second, so the limit of 5 s is 300 frames and 240 stay below it.
    game.Frames(240);  // 4 s
    EXPECT_EQ(guide()->gameTutStep(), 0);
    Do(Move::Tap);  // a press: step 1, and the count starts again
    game.Frames(240);
    EXPECT_EQ(guide()->gameTutStep(), 1);
    // 240 + 70 are 310 frames since the tap, about 5.2 s. If the tap had not restarted the count,
    // step 2 would have come during the 240.
    game.Frames(70);
    EXPECT_EQ(guide()->gameTutStep(), 2) << "pressed by itself 5 s after the last press";
    game.Frames(310);
    EXPECT_EQ(guide()->gameTutStep(), 3);
    // More than 10 s, twice the limit, so a running count would have shown itself even if it had
    // started late.
    game.Frames(620);
    EXPECT_EQ(guide()->gameTutStep(), 3)
        << "step 3 waits for the player: the step control is hidden";
}

TEST_P(TutorialFlow, AfterTheHintStepGoesOnByItselfTheBubbleNoLongerSaysTapToGoOn) {
    PlayLines(5);  // step 5: the hint, read with the step control
    ASSERT_EQ(guide()->gameTutStep(), 5);
    game.Frames(310);  // pressed by itself 5 s later
    ASSERT_EQ(guide()->gameTutStep(), 6);
    EXPECT_FALSE(game.Shown("Screens/Tutorial/Describer/Bubble/TapMark"));
    EXPECT_EQ(guide()->gameDescriberText->key, "tut_game_6");
    // Guards the next check: an empty text would not contain the phrase either, and the search
    // would pass without proving anything.
    EXPECT_FALSE(Language::Get("tut_game_6").empty());
    EXPECT_EQ(Language::Get("tut_game_6").find(Language::Get("tutorial_tap_to_continue")),
              std::string::npos);
    SolveHive();  // the words it asks for: the text stays what the player is to do
    EXPECT_NE(guide()->gameDescriberText->key, "tut_game_5");
}

TEST_P(TutorialFlow, AWaitingHiveIsBornSmallAtItsPlaceAsideNotWhereThePlayerPlays) {
    PlayLines(4);  // level 2 in play; solving it brings level 3 and its two hives
    // The small addition absorbs rounding, so a hive at exactly the waiting scale passes.
    const float largest = board()->board->refs.hiveShelf->maxScale + 1e-3f;
    // Solves the hive in play and follows the next level's first seconds frame by frame: its
    // waiting hive is never drawn larger than a waiting hive.
    auto solveAndWatch = [&](int nextLevel) {
        int watched = 0;
        auto watch = [&] {
            const auto& hives = board()->board->live().hivePatterns;
            // Frames before the new level, or with fewer than two hives, have no waiting hive to
            // measure. The waiting one is at the front, the one in play at the back.
            if (board()->levelIndex() != nextLevel || hives.size() != 2 || !hives.front()) return;
            EXPECT_LE(hives.front()->transform().localScale().x, largest) << "frame " << watched;
            ++watched;
        };
        // Watching starts within the solving itself, because the new hives appear during its
        // closing 70 frames. Another 60 frames follow here.
        SolveHive(watch);
        for (int frame = 0; frame < 60; ++frame) {
            game.Frames(1);
            watch();
        }
        // Without this count the test would pass even if the watch had returned early on all of
        // the frames.
        EXPECT_GT(watched, 30) << "level " << nextLevel << " waits with two hives";
    };
    solveAndWatch(3);
    Do(Move::Tap);  // step 6; the first hive of level 3, then steps 7 and 8
    SolveHive();
    Do(Move::Tap);
    solveAndWatch(4);
}

TEST_P(TutorialFlow, HowToPlayFromTheSettingsFitsItsTextsAndPlaysTheTutorialAgainThere) {
    game.Tap("Screens/Tutorial/Skip", 40);
    // Gives the profile career progress, so the replay below is started by someone who is past the
    // first run.
    Profile::setCareer_level_real_en(7);  // a returning player
    game.Tap("Screens/MainMenu/Settings");
    game.Tap("Screens/Settings/General/HowToPlay");
    ASSERT_TRUE(game.Shown("Screens/Settings/HowToPlay"));
    GameObject* card = game.Find("Screens/Settings/HowToPlay/Card");
    // This adds up to 512, and with 120 above and 40 below the card has to be 672 high.
    float column = 340 + 44 + 96 + 2 * 16;  // the pages, their dots and the button
    EXPECT_FLOAT_EQ(card->transform().size().y, 120 + column + 40)
        << "fitted to its pages and button";
    // The last page lists every key the game answers, with what it does in the language in effect.
    std::vector<std::string> caps;
    for (int i = 1; i <= 8; ++i) {
        std::string row = "Screens/Settings/HowToPlay/Card/Pages/Row/Keys/Key" + std::to_string(i);
        caps.push_back(game.TextOf(row + "/Cap/Name"));
        EXPECT_FALSE(game.TextOf(row + "/Does").empty()) << row;
        EXPECT_EQ(game.TextOf(row + "/Does").find("!!!"), std::string::npos) << row;
    }
    // The keys are compared in their order. Some names come from the language table, while Esc,
    // the Ctrl combinations and F11 read the same in both languages.
    EXPECT_EQ(caps, (std::vector<std::string>{
                        Language::Get("key_letters"), Language::Get("key_backspace"),
                        Language::Get("key_check"), "Esc", "Ctrl+H", "Ctrl+P", "Ctrl+M", "F11"}));
    game.Tap("Screens/Settings/HowToPlay/Card/Replay", 5);
    EXPECT_FALSE(game.Shown("Screens/Settings/HowToPlay"));
    EXPECT_TRUE(game.Shown("Screens/Tutorial"));
    // The replay has to begin like a first run: step 0, level 1, and the hand back at speed 3,
    // although later steps raise it to 6.
    EXPECT_EQ(guide()->gameTutStep(), 0);
    EXPECT_EQ(board()->levelIndex(), 1);
    EXPECT_FLOAT_EQ(guide()->handSpeed(), 3);
    EXPECT_FLOAT_EQ(guide()->handReach(), 2);
    game.Tap("Screens/Tutorial/Skip", 40);
    EXPECT_TRUE(game.Shown("Screens/Settings")) << "its end returns to where it was started";
    EXPECT_FALSE(game.Shown("Screens/MainMenu"));
    EXPECT_FALSE(game.Shown("Screens/Tutorial"));
}

namespace {

/// A window and a language for the tutorial's look.
using Window = std::tuple<const char*, Vec2>;

// Adds screen geometry to the shared moves: it measures the describer, the hand and the board as
// rectangles in world units with y pointing up.
class TutorialLook : public ::testing::TestWithParam<Window>, protected TutorialRun {
protected:
    TutorialLook() : TutorialRun(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
    // Built from two opposite corners. Taking the smaller coordinate and the absolute difference
    // keeps width and height positive even for a mirrored object.
    static Rect WorldRect(const GameObject* g) {
        Vec2 c[4];
        g->transform().GetWorldCorners(c);
        return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::abs(c[2].x - c[0].x),
                std::abs(c[2].y - c[0].y)};
    }
    // Rectangles must share more than 0.5 units on both axes. With a from 0 to 10 and b starting
    // at 9.6, 10 is not greater than 10.1, so rounding at touching edges does not count as
    // covering.
    static bool Overlap(Rect a, Rect b) {
        return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) + 0.5f &&
               std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y) + 0.5f;
    }
    /// The bubble with the pill that hangs from it on the steps the player reads.
    std::vector<Rect> Bubble() const {
        // The bubble itself always comes first, and a caller relies on that when it reads element
        // 0. The pill is added only while it shows.
        std::vector<Rect> parts = {WorldRect(game.Find("Screens/Tutorial/Describer/Bubble"))};
        if (game.Shown("Screens/Tutorial/Describer/Bubble/TapMark"))
            parts.push_back(WorldRect(game.Find("Screens/Tutorial/Describer/Bubble/TapMark")));
        return parts;
    }
    /// What the player is to see while the describer talks: the question, every word cell, every
    /// tile of the hive in play and the buttons shown with their pills.
    std::vector<std::pair<std::string, Rect>> BoardTiles() const {
        // Each rectangle carries a name for the failure message. Null cells and tiles are left
        // out, and a hidden button is left out together with its pill.
        std::vector<std::pair<std::string, Rect>> seen = {
            {"question", WorldRect(game.Find("Screens/Tutorial/Game/Question"))}};
        for (const Ref<LetterHolder>& cell : board()->board->live().wordHolderLetterHolders)
            if (cell) seen.emplace_back("cell " + cell->sequence, WorldRect(cell->gameObject()));
        for (const auto& [name, tile] : board()->board->live().letters)
            if (tile) seen.emplace_back("tile " + name, WorldRect(tile->gameObject()));
        for (std::string button : {"Hint", "Pass"}) {
            std::string path = "Screens/Tutorial/Bottom/" + button;
            if (!game.Shown(path)) continue;
            seen.emplace_back(button, WorldRect(game.Find(path)));
            seen.emplace_back(button + " pill", WorldRect(game.Find(path + "/Free")));
        }
        return seen;
    }
    // Compares every part of the bubble with every thing, so with covers set to false a single
    // overlap fails under the name of what is hidden.
    void ExpectBubbleCovers(const std::vector<std::pair<std::string, Rect>>& things,
                            bool covers) const {
        for (Rect part : Bubble())
            for (const auto& [name, r] : things) EXPECT_EQ(Overlap(part, r), covers) << name;
    }
    /// The hand's shape where it stands, drawn parts only.
    Rect Hand() const {
        // Grows one rectangle around the ring and the parts of the shapes that are switched on.
        // Shapes that are off are skipped, as their size would make the hand seem larger than it
        // looks.
        GameObject* hand = guide()->handObject.get();
        Rect all = WorldRect(hand->FindBuilt("Ring"));
        for (const auto& shape : hand->children())
            if (shape->activeSelf())
                for (const auto& part : shape->children()) {
                    Rect r = WorldRect(part.get());
                    float x0 = std::min(all.x, r.x), y0 = std::min(all.y, r.y);
                    // The right and top edges are found first and the new corner is subtracted.
                    // Joining 0 to 10 with 5 to 20 gives a start of 0 and a width of 20.
                    all = {x0, y0, std::max(all.x + all.width, r.x + r.width) - x0,
                           std::max(all.y + all.height, r.y + r.height) - y0};
                }
        return all;
    }
};

}  // namespace

TEST_P(TutorialLook, TheDescriberCoversNothingOfTheBoardAndTheHandPointsAtWhatTheStepAsks) {
    WaitForWelcome();
    for (const Expected& e : script) {
        Do(e.move);
        if (e.step == 11) break;
        SCOPED_TRACE("step " + std::to_string(e.step));
        ASSERT_EQ(guide()->gameTutStep(), e.step);
        // Step 10 cannot wait with Settled, which asks for a hive: after the pass there is none
        // left and the wait would run out.
        if (e.step == 10) {
            // Past the last level: the passed hive has left, the hand has stopped.
            EXPECT_TRUE(board()->board->live().hivePatterns.empty());
            EXPECT_TRUE(board()->board->live().letters.empty());
            EXPECT_TRUE(board()->board->live().wordHolderLetterHolders.empty());
            EXPECT_FALSE(game.Shown("Screens/Tutorial/Hand"));
            EXPECT_FALSE(guide()->handMoving());
        } else {
            ASSERT_TRUE(Settled());
        }
        if (game.Shown("Screens/Tutorial/Describer")) ExpectBubbleCovers(BoardTiles(), false);
        // (A short landscape window has no room there for a bubble large enough to read.)
        if ((e.step == 1 || e.step == 2) && std::get<1>(GetParam()).y >= 960) {
            // About the question and the rows under it: the bubble stands above the hive.
            float bubbleBottom = Bubble()[0].y;
            // The pill hangs below the bubble, so the lowest edge of all parts is the one that has
            // to clear the tiles.
            for (Rect part : Bubble()) bubbleBottom = std::min(bubbleBottom, part.y);
            for (const auto& [name, tile] : board()->board->live().letters)
                EXPECT_GT(bubbleBottom, WorldRect(tile->gameObject()).y) << name;
        }
        if (game.Shown("Screens/Tutorial/Describer/StepControl")) {
            // World x is 0 in the middle of the window. At a width of 1080 the veil must start at
            // -539.5 or further left and end at 539.5 or further right.
            Rect veil = WorldRect(game.Find("Screens/Tutorial/Describer/StepControl"));
            Vec2 window = std::get<1>(GetParam());
            EXPECT_LE(veil.x, -window.x / 2 + 0.5f) << "the reading veil reaches the window's left";
            EXPECT_GE(veil.x + veil.width, window.x / 2 - 0.5f) << "and its right edge";
        }
        game.Shot(std::string("tutorial_") + std::get<0>(GetParam()) + "_" +
                  std::to_string(int(std::get<1>(GetParam()).x)) + "x" +
                  std::to_string(int(std::get<1>(GetParam()).y)) + "_step" +
                  std::to_string(e.step));
        // Steps 5 and 6 point at the hint, step 9 at the pass. For the rest the pointer is null
        // and the hand is expected among the letters.
        const char* button = e.step == 5 || e.step == 6 ? "Hint" : e.step == 9 ? "Pass" : nullptr;
        if (button) {
            GameObject* target = game.Find(std::string("Screens/Tutorial/Bottom/") + button);
            EXPECT_EQ(guide()->handButton(), target);
            Rect face = WorldRect(target);
            // A hand that rests on a button has a path of one point. The wait is needed because it
            // travels there from the letters, and its shape is measured once it has arrived.
            ASSERT_EQ(guide()->handPath().size(), 1u);
            ASSERT_TRUE(game.WaitUntil(
                [&] {
                    return Vec3::Distance(guide()->handObject->transform().position(),
                                          guide()->handPath()[0]) < 1;
                },
                240));
            EXPECT_TRUE(face.Contains(guide()->handObject->transform().position().xy()))
                << "the fingertip is on the button";
            ExpectBubbleCovers({{"hand", Hand()}}, false);
            // Three things must stay visible around the resting hand: the bubble, the pill of its
            // button and the tiles.
            EXPECT_FALSE(Overlap(Hand(), WorldRect(target->FindBuilt("Free"))))
                << "the hand leaves the pill it points at in sight";
            for (const auto& [name, tile] : board()->board->live().letters)
                EXPECT_FALSE(Overlap(Hand(), WorldRect(tile->gameObject())))
                    << "resting on its button, the hand hides " << name;
        } else if (e.step < 10) {
            // The hand goes over the letters only while the player is to drag them.
            EXPECT_EQ(guide()->handButton(), nullptr);
            EXPECT_EQ(game.Shown("Screens/Tutorial/Hand"), !guide()->readingSteps.contains(e.step))
                << "reading: the hand is still";
        }
    }
}

// Two languages and five windows make ten runs. The sizes are cut to whole numbers for names such
// as en_1200x700, since a decimal point is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(EveryWindow, TutorialLook,
                         ::testing::Combine(::testing::Values("en", "tr"),
                                            ::testing::Values(Vec2{540, 960}, Vec2{1080, 1920},
                                                              Vec2{1080, 2340}, Vec2{1200, 700},
                                                              Vec2{1920, 1080})),
                         [](const ::testing::TestParamInfo<Window>& window) {
                             Vec2 w = std::get<1>(window.param);
                             return std::string(std::get<0>(window.param)) + "_" +
                                    std::to_string(int(w.x)) + "x" + std::to_string(int(w.y));
                         });

TEST(TutorialScreen, OnATallPhoneTheLevelNumberStaysClearOfTheQuestion) {
    GameLaunch game("en", {1080, 2340});
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Screens/Tutorial/Describer"); }));
    // A helper that returns nothing, as a fatal assertion requires. It writes the four corners
    // into the caller's array, starting at the lower left.
    auto corners = [&](const char* path, Vec2 out[4]) {
        GameObject* g = game.Find(path);
        ASSERT_TRUE(g) << path;
        g->transform().GetWorldCorners(out);
    };
    Vec2 level[4], question[4];
    corners("Screens/Tutorial/Level", level);
    corners("Screens/Tutorial/Game/Question", question);
    EXPECT_GE(level[0].y, question[2].y)
        << "the number's bottom is above the question's top (y up)";
}

// Every test of the fixture runs twice, and the parameter is also the language handed to the
// launch.
INSTANTIATE_TEST_SUITE_P(BothLanguages, TutorialFlow, ::testing::Values("en", "tr"));

// A development screen is looked at over the main menu; the first run it came on stays a first run.
TEST(FirstRun, ADevelopmentNotificationShowsOverTheMainMenuAndTheTutorialWaitsForTheNextRun) {
    GameLaunch game;
    // Set after the first launch, so it takes effect with the second one.
    game.notify = "info";
    game.Launch();
    EXPECT_TRUE(game.Shown("Screens/MainMenu"));
    EXPECT_FALSE(game.Shown("Screens/Tutorial"));
    // The tutorial opens now only if the run with the notification did not mark it as finished.
    game.notify.clear();
    game.Launch();
    EXPECT_TRUE(game.Shown("Screens/Tutorial"));
}

}  // namespace hh::test
