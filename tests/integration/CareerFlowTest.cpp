/*
 * Drives the real game scene through taps, drags, keys and typed text, and checks how career
 * levels, hints, passes, the map, popups, ads and saved progress behave together. A test sets up
 * progress through Profile and RunCounters, opens a level, acts on it and then reads back the
 * board's live state, the shown screens and the counters. Those counters, like the ad and content
 * singletons, are global, so they are set before the step that reads them. The career counter
 * holds the number of levels solved, so counter 0 plays "Level 1". Time passes in frames, 60 to
 * the second, and waits are frame limits, so order and frame counts are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/ReducedMotion.h"
#include "engine/frame/ReplayScript.h"
#include "game/ads/AdsManager.h"
#include "game/ads/HouseAdNetwork.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/career/CareerMap.h"
#include "game/localization/NumberFormat.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/LetterHolder.h"
#include "game/puzzle/LevelProgress.h"
#include "game/state/CareerArithmetic.h"
#include "game/state/CareerTables.h"
#include "game/state/ContentGetter.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "game/text/Utf8.h"
#include "scene/GameScene.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {

/// A returning player (the tutorial done) at a chosen career level.
class CareerFlow : public ::testing::Test {
protected:
    // Leaves the tutorial before a test body runs. gtest builds a new fixture for each test, so
    // this happens once per TEST_F.
    explicit CareerFlow(const char* language = "en") : game(language) {
        game.Tap("Screens/Tutorial/Skip");
    }
    // Takes the number of levels already solved, so StartAt(9) plays level 10. It sets the English
    // counter, which suits the fixture's default language. The ASSERT leaves this helper but not
    // the calling test, which runs on with the failure recorded.
    void StartAt(int counter) {
        Profile::setCareer_level_real_en(counter);
        ASSERT_TRUE(game.OpenLevel());
        // Past level 26 the first level start asks for a rating.
        if (game.Shown("RateUsPopup")) game.Tap("RateUsPopup/Card/Later");
    }
    /// Enters every remaining word of the hive in play and waits for the hive to finish.
    void SolveHive() {
        // The limit of 12 tries keeps a word that is never accepted from looping forever. A
        // waiting board ends the loop too, because it is between hives and the word list may
        // already belong to the next one.
        for (int tries = 0; tries < 12 && !career()->board->live().words.empty() &&
                            !career()->board->live().isWaitingActive;
             ++tries) {
            // A copy, because taking the word changes the list it came from, and its id and text
            // are still needed below.
            WordContent word = career()->board->live().words.front();
            game.Enter(word);
            ASSERT_TRUE(game.WaitUntil([this] {
                return career()->board->live().openedLetters.empty();
            })) << word.answerDecoded;
            // An empty selection alone proves nothing, since a rejected word is cleared as well.
            // The word counts as taken when the list is empty or starts with another id.
            ASSERT_TRUE(career()->board->live().words.empty() ||
                        career()->board->live().words.front().id != word.id)
                << "not taken: " << word.answerDecoded;
        }
    }
    /// Solves the level in play and waits until the next one takes input (or something covers it).
    void SolveLevel() {
        // Remembers the counter, then alternates between solving a hive and waiting until either
        // the counter moves or a further hive is ready. The result of the wait is not checked,
        // because the last assertion decides, and it also fails if the counter moved by two.
        int counter = CareerArithmetic::Counter();
        for (int hives = 0; hives < 4 && CareerArithmetic::Counter() == counter; ++hives) {
            SolveHive();
            game.WaitUntil([&] {
                return CareerArithmetic::Counter() != counter ||
                       (!career()->board->live().isWaitingActive &&
                        !career()->board->live().words.empty());
            });
        }
        ASSERT_EQ(CareerArithmetic::Counter(), counter + 1);
    }
    // Asks the launch for the screen at each call, so no pointer is kept across a test's own
    // game.Launch().
    CareerLevelScreen* career() { return game.Career(); }
    GameLaunch game;
};

/// A word as a player types it: lower case, a Turkish keyboard's dotted and dotless i kept apart.
std::string Typed(const std::string& word, const std::string& language) {
    // Byte-wise lowering can't handle these letters. The "I" entry matters most: tolower turns it
    // into "i", which on a Turkish keyboard is the small form of a different letter, "İ".
    const std::pair<const char*, const char*> turkish[] = {
        {"İ", "i"}, {"I", "ı"}, {"Ş", "ş"}, {"Ğ", "ğ"}, {"Ü", "ü"}, {"Ö", "ö"}, {"Ç", "ç"}};
    std::string typed;
    for (const std::string& letter : Utf8::Letters(word)) {
        // Only one-byte letters go through tolower; a longer UTF-8 sequence is kept as it is. The
        // cast is needed because tolower is undefined for negative char values.
        std::string lower =
            letter.size() == 1
                ? std::string(1, char(std::tolower(static_cast<unsigned char>(letter[0]))))
                : letter;
        // Runs after the plain lowering so that it can overrule it. "I" first becomes "i" and then
        // "ı" in Turkish, while in English it stays "i".
        if (language == "tr")
            for (auto [upper, small] : turkish)
                if (letter == upper) lower = small;
        typed += lower;
    }
    return typed;
}

// Counts cells that are open but were not opened by finding their word, which leaves those a hint
// filled.
int FilledByHint(CareerLevelScreen* c) {
    return int(std::count_if(
        c->board->live().wordHolderLetterHolders.begin(),
        c->board->live().wordHolderLetterHolders.end(),
        [](const Ref<LetterHolder>& h) { return h->isFounded && !h->isFoundedWithoutHint; }));
}

}  // namespace

// Builds a replay script from the first level's own words, so it follows the content when that
// changes. For a word HIVE it adds "type hive", "key enter" and "wait 90". Nothing but the script
// gives input once the level is open.
TEST(CareerPlay, AReplayThatTypesTheWordsSolvesALevelWithTheKeyboardAloneInBothLanguages) {
    for (const std::string language : {"en", "tr"}) {
        GameLaunch game(language);
        game.Tap("Screens/Tutorial/Skip");
        ASSERT_TRUE(game.OpenLevel()) << language;
        // Each language has its own career, so the words must come from the one the game was
        // launched with.
        const CareerContent& career =
            language == "en" ? GameLaunch::Content().careerEN : GameLaunch::Content().careerTR;
        std::string replay;
        for (const HiveContent& hive : career.levels[0].hives)
            for (const WordContent& word : hive.words)
                replay += "type " + Typed(word.answerDecoded, language) + "\nkey enter\nwait 90\n";
        std::string error;
        auto script = ReplayScript::Parse(replay + "wait 120\n", error);
        ASSERT_TRUE(script) << error;
        // The options hold a pointer to the parsed script, so `script` has to outlive the run.
        RunOptions o;
        o.frames = 1200;  // the replay and time to spare
        // A fixed step makes the run independent of the machine's speed: 1200 frames of 1/60 s are
        // 20 seconds of game time.
        o.fixedDelta = 1.0f / 60.0f;
        o.present = false;
        o.presentFirstFrame = false;
        o.script = &*script;
        Runner::Run(game.game->platform(), game.scene(), o);
        // Exactly one level must be solved. A higher number would mean that the replay ran on into
        // the next level, a zero that a word was not accepted.
        EXPECT_EQ(CareerArithmetic::Counter(), 1) << language << ": " << replay;
        EXPECT_EQ(Profile::score(), 1) << language;
    }
}

// The score counts solved levels of both careers. Starting at level 1501 means 1500 solved in
// English, and with the 20 in Turkish that gives 1520.
TEST(CareerPlay, ACareerPutAheadAtStartHasTheScoreOfTheLevelsSolvedInBothLanguages) {
    GameLaunch g("en");
    // Set before Launch, because the score is worked out from both counters at the start.
    Profile::setCareer_level_real_tr(20);
    g.startLevel = 1501;
    g.Launch();
    EXPECT_EQ(Profile::career_level_real_en(), 1500);
    EXPECT_EQ(Profile::score(), 1520);
    EXPECT_EQ(AppController::Current()->refs.scoreText->text(), NumberFormat::Grouped(1520));
    // The second start lowers the English counter to 2, so the levels add up to 22. The stored
    // 5000 is higher and must not be pulled down to that.
    Profile::setScore(5000);  // a score above the levels (kept from before) stays
    g.startLevel = 3;
    g.Launch();
    EXPECT_EQ(Profile::career_level_real_en(), 2);
    EXPECT_EQ(Profile::score(), 5000);
}

// Nothing taps the tutorial's Skip here, so getting from a first launch into play is left to the
// built-in player. Twelve levels take it past the chapter ends at 3, 6 and 10 and the section end
// at 10, so it meets the map and the announcement too.
TEST(CareerPlay, TheBuiltInPlayerPlaysTheFirstLevelsOfBothLanguagesThroughTheScene) {
    for (const char* language : {"en", "tr"}) {
        GameLaunch game(language);
        AutoPlayer* player = GameScene::AttachAutoPlayer(game.scene(), 12);
        ASSERT_TRUE(player);
        // The limit is 7200 frames, two minutes of game time. The result is ignored here because
        // the tally below tells a timeout from a failure and gives the reason.
        game.WaitUntil([player] { return player->tally.finished; }, 60 * 120);
        EXPECT_TRUE(player->tally.finished) << language;
        EXPECT_FALSE(player->tally.failed) << language << ": " << player->tally.failure;
        EXPECT_EQ(CareerArithmetic::Counter(), 12) << language;
        EXPECT_EQ(Profile::score(), 12) << language;
        // A lower bound rather than an exact count, so a change of words in the content does not
        // break the test.
        EXPECT_GE(player->tally.wordsEntered, 20) << language;
        EXPECT_EQ(game.TextOf("Screens/MainMenu/Player/Score"), "12") << language;
    }
}

// The question comes from the category at the counter's index and the heading shows the counter
// plus one, so solving must move both by one step.
TEST_F(CareerFlow, ALevelShowsItsQuestionAndNumberAndAdvancesTheCareerWhenSolved) {
    StartAt(0);
    const CareerContent& en = GameLaunch::Content().careerEN;
    EXPECT_EQ(game.TextOf("Screens/Level/Game/Question/Text"), en.categories[0].name);
    EXPECT_EQ(game.TextOf("Screens/Level/HeadingBar/Heading"), "Level 1");
    EXPECT_EQ(career()->board->live().words.size(), en.levels[0].hives[0].words.size());
    SolveLevel();
    EXPECT_EQ(Profile::score(), 1);
    EXPECT_EQ(game.TextOf("Screens/Level/HeadingBar/Heading"), "Level 2");
    EXPECT_EQ(game.TextOf("Screens/Level/Game/Question/Text"), en.categories[1].name);
}

TEST_F(CareerFlow, TheBannerUnderALevelCoversNoneOfItsButtonsNorTheHive) {
    StartAt(0);
    // The banner comes up some time after the level does, so it gets up to two seconds before its
    // box is measured.
    ASSERT_TRUE(game.WaitUntil(
        [] { return AdsManager::Instance && AdsManager::Instance->isBannerShowing; }, 120));
    game.Frames(2);
    GameObject* banner = game.Find("Ads/Banner");
    ASSERT_TRUE(banner && banner->activeInHierarchy());
    // Corners 0 and 2 lie diagonally opposite, so their difference gives the width and height in
    // world space, where boxes from different parents can be compared.
    auto box = [](GameObject* g) {
        Vec2 c[4];
        g->transform().GetWorldCorners(c);
        return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    };
    Rect ad = box(banner);
    // Compares heights only: a button beside the banner in the same band also counts as covered.
    // The comparison is strict, so a box starting at 50 above a banner that ends at 50 does not
    // overlap.
    auto overlaps = [&ad](Rect r) { return r.y < ad.y + ad.height && ad.y < r.y + r.height; };
    for (const char* button : {"Screens/Level/Bottom/Hint", "Screens/Level/Bottom/Pass",
                               "Screens/Level/Bottom/MapButton"})
        EXPECT_FALSE(overlaps(box(game.Find(button)))) << button;
    for (auto& [name, tile] : career()->board->live().letters)
        EXPECT_FALSE(overlaps(box(tile->gameObject()))) << name;
}

TEST(CareerPlay, AHiddenLevelAsksItsMysteryQuestionOnOneLineInBothLanguages) {
    // IsHiddenLevel takes the level number, while the profile stores levels solved. Level 25 is
    // therefore reached below with a counter of 24.
    ASSERT_TRUE(CareerArithmetic::IsHiddenLevel(25));
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        GameLaunch game(language);
        game.Tap("Screens/Tutorial/Skip");
        // The two careers keep separate counters, and setting the wrong one would open level 1
        // with an ordinary question.
        if (std::string(language) == "tr") Profile::setCareer_level_real_tr(24);
        else Profile::setCareer_level_real_en(24);
        ASSERT_TRUE(game.OpenLevel());
        auto* question = game.Find("Screens/Level/Game/Question/Text")->GetComponent<Text>();
        EXPECT_EQ(question->text(), Language::Get("level_hidden"));
        EXPECT_EQ(question->shownLines().size(), 1u);
    }
}

TEST(CareerPlay, TheLongestQuestionsStayInsideTheQuestionCardsPaddingAtTheLargestTextSize) {
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        GameLaunch game(language);
        game.Tap("Screens/Tutorial/Skip");
        // Set before the level opens, so the question card is laid out with the large text from
        // the start.
        Eyesight::SetTextScale(1.5f);
        ASSERT_TRUE(game.OpenLevel());
        const ContentBook& content = GameLaunch::Content();
        std::vector<std::string> questions;
        for (const QuestionContent& c :
             (std::string(language) == "tr" ? content.careerTR : content.careerEN).categories)
            questions.push_back(c.name);
        // Sorted by bytes, not by letters, so Turkish letters of two bytes weigh more. This only
        // picks the candidates; the measuring below decides whether they fit.
        std::sort(questions.begin(), questions.end(),
                  [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        questions.resize(5);
        auto* text = game.Find("Screens/Level/Game/Question/Text")->GetComponent<Text>();
        Rect card = game.Find("Screens/Level/Game/Question/Card")->transform().rect(),
             box = text->transform().rect();
        // The height difference is both paddings together, 12 above and 12 below. In the same way
        // 48 in width leaves 24 on each side of a centred text.
        EXPECT_GE(card.height - box.height, 24) << "12 clear above and below";
        EXPECT_GE(card.width - box.width, 48);
        FontRasterizer* fonts = game.scene().fonts();
        for (const std::string& q : questions) {
            text->setText(q);
            // One frame lets the text lay itself out again. Without it the size and lines read
            // below could belong to the previous question.
            game.Frames(1);
            int size = text->shownFontSize();
            // Uses the font size actually shown, which may have been reduced to fit. The line
            // height times the number of lines must stay within the box, with 2% allowed for
            // rounding.
            EXPECT_LE(fonts->LineHeight(text->weight, size) * float(text->shownLines().size()),
                      box.height * 1.02f)
                << q;
            // Lines are measured one by one, since a single long word can stick out sideways even
            // when the height fits.
            for (const std::string& line : text->shownLines())
                EXPECT_LE(fonts->Measure(text->weight, size, line), box.width * 1.02f) << q;
        }
        // The text scale is global, so it is put back before the next language and the tests that
        // follow.
        Eyesight::Reset();
    }
}

// Closes the other ways to a hint before the player starts, so a video is the one left. The video
// brings one hint and the player spends it, which is why the stock ends at 0 again.
TEST(CareerPlay, OutOfHintsAndDiamondsTheBuiltInPlayerWatchesAVideoForItsHint) {
    GameLaunch game("en");
    game.Tap("Screens/Tutorial/Skip");
    Profile::setHint(0);
    Profile::setDiamond(0);
    Profile::setSpin_remaining(0);  // no spin of the menu's wheel to win a hint or diamonds first
    AutoPlayer* player =
        GameScene::AttachAutoPlayer(game.scene(), 9);  // the ninth level asks for a hint
    ASSERT_TRUE(player);
    game.WaitUntil([player] { return player->tally.finished; }, 60 * 120);
    EXPECT_FALSE(player->tally.failed) << player->tally.failure;
    EXPECT_EQ(player->tally.videosWatched, 1);
    EXPECT_EQ(player->tally.videoRewards, 1);
    EXPECT_EQ(player->tally.hintsUsed, 1) << "the hint it watched for";
    EXPECT_EQ(Profile::hint(), 0);
}

// Relies on the first level's hive holding two words: the count staying at 2 shows that neither
// attempt was taken.
TEST_F(CareerFlow, AWrongWordIsClearedOnReleaseButATentativeOneWaitsForTheBackground) {
    StartAt(0);
    std::vector<std::string> tiles = SplitNames(career()->board->live().words.front().answer);
    // Sends a press and a release at the same point with a frame between them, so the scene sees a
    // tap without a drag. The position is read at each call, in case the tile has moved.
    auto tapTile = [this](const std::string& name) {
        Vec2 at = career()->board->live().letters.at(name)->transform().position().xy();
        game.scene().PushInput({InputEvent::Type::PointerDown, 0, at});
        game.Frames(1);
        game.scene().PushInput({InputEvent::Type::PointerUp, 0, at});
        game.Frames(2);
    };
    // Two taps on the word's first tiles: a release without a drag only checks tentatively.
    tapTile(tiles[0]);
    tapTile(tiles[1]);
    EXPECT_EQ(career()->board->live().openedLetters.size(), 2u);
    // The entered word is compared with the first two letters of the decoded answer, taken by
    // UTF-8 letter. The answer itself holds tile names, in the same order.
    EXPECT_EQ(career()->board->live().enteredWord,
              Utf8::LetterAt(career()->board->live().words.front().answerDecoded, 0) +
                  Utf8::LetterAt(career()->board->live().words.front().answerDecoded, 1));
    // A touch on the background checks for good: not a word, so the selection goes.
    game.TapAt({-220, -200});  // the board's background, left of the hive and above the hint button
    EXPECT_TRUE(career()->board->live().openedLetters.empty());
    EXPECT_EQ(career()->board->live().words.size(), 2u) << "nothing was found";
    // Dragged over its own tiles in the wrong order and dropped on a tile: cleared at once.
    std::vector<std::string> reversed(tiles.rbegin(), tiles.rend());
    // The same tiles in reverse select the right cells but spell another word, so this shows that
    // order counts and not just the set of tiles.
    game.Drag(reversed);
    EXPECT_TRUE(career()->board->live().openedLetters.empty());
    EXPECT_EQ(career()->board->live().words.size(), 2u);
}

// With one word left, covering its cells can't mean anything else, so no release is needed to
// confirm it.
TEST_F(CareerFlow, TheLastWordIsTakenAsSoonAsTheSelectionCoversEveryUnfilledCell) {
    StartAt(0);
    game.Enter(career()->board->live().words.front());
    game.WaitUntil([this] { return career()->board->live().openedLetters.empty(); });
    // The early take depends on this being the last word, so the test stops here if the first one
    // was not accepted.
    ASSERT_EQ(career()->board->live().words.size(), 1u);
    WordContent last = career()->board->live().words.front();
    game.Drag(SplitNames(last.answer), false);  // the finger is still down
    EXPECT_TRUE(career()->board->live().words.empty()) << "found without lifting the finger";
    // Ends the touch that Drag left down. The word is already taken by now, so the release meets a
    // board with nothing left to find.
    game.scene().PushInput({InputEvent::Type::PointerUp, 0, {}});
    game.Frames(1);
}

TEST_F(CareerFlow, ADragBegunWhileAFoundWordsLettersStillFlyIsTakenWhole) {
    StartAt(0);
    // A copy of the list, because entering the first word removes it from the live one and would
    // shift the second.
    std::vector<WordContent> words = career()->board->live().words;
    ASSERT_EQ(words.size(), 2u);
    game.Enter(words[0]);
    game.Frames(5);
    // These two checks pin the moment under test: the letter is already marked found but has not
    // yet reported its landing. If the flight became shorter than the frames waited, the test
    // would stop here instead of passing without testing anything.
    ASSERT_TRUE(career()->board->live().letters.at(SplitNames(words[0].answer).back())->isFound);
    ASSERT_FALSE(career()->board->live().letters.at(SplitNames(words[0].answer).back())->isNotified)
        << "still flying";
    game.Enter(words[1]);
    EXPECT_TRUE(career()->board->live().words.empty())
        << "the second word, dragged at once, is found";
}

TEST_F(CareerFlow, TheNextHiveSlidesInOneSecondAfterTheLastLetterLands) {
    // Find the first level with two hives.
    const CareerContent& en = GameLaunch::Content().careerEN;
    // Looks the level up instead of fixing a number, so a change of content can move it. The
    // search relies on the career having such a level.
    int index = 0;
    while (en.levels[size_t(index)].hives.size() < 2) ++index;
    StartAt(index);
    ASSERT_EQ(career()->board->live().hivePatterns.size(), en.levels[size_t(index)].hives.size());
    SolveHive();
    // Waits for the start of the delay: no letter is still on its way and the HiveSolved call is
    // pending. The frame counts below are measured from here.
    ASSERT_TRUE(game.WaitUntil([this] {
        return career()->board->live().readyLetters == 0 && career()->IsInvoking("HiveSolved");
    }));
    size_t hives = career()->board->live().hivePatterns.size();
    // The two steps bracket the one-second delay: after 50 frames nothing may have changed, and
    // after 65 frames, about 1.08 s, the hive must be gone.
    game.Frames(50);  // 0.83 s
    EXPECT_EQ(career()->board->live().hivePatterns.size(), hives)
        << "not before the second is over";
    game.Frames(15);
    EXPECT_EQ(career()->board->live().hivePatterns.size(), hives - 1);
    EXPECT_EQ(career()->board->live().words.size(), en.levels[size_t(index)].hives[1].words.size());
    // Finishing a hive is not finishing the level, so the counter must not move while another hive
    // follows.
    EXPECT_EQ(CareerArithmetic::Counter(), index) << "the level goes on";
}

TEST_F(CareerFlow, AChapterEndOpensTheMapAndANewSectionItsAnnouncement) {
    StartAt(2);  // level 3 closes chapter 0
    SolveLevel();
    EXPECT_EQ(RunCounters::Current().careerMilestoneReached, 1);
    // The clouds cover the change of screen, so the map counts as open only when it is shown and
    // they are gone.
    ASSERT_TRUE(
        game.WaitUntil([this] { return game.Shown("Screens/Map") && !game.Shown("Clouds"); }, 60));
    EXPECT_FALSE(game.Shown("TopOrder/NewMapPopup")) << "level 4 is in the same section";
    // The map plays the unlock and leads back by itself.
    ASSERT_TRUE(game.WaitUntil([this] {
        // Both conditions matter, because the level screen is shown before its hive has arrived
        // and takes input.
        return game.Shown("Screens/Level") && !career()->board->live().isWaitingActive;
    })) << "level "
        << game.Shown("Screens/Level") << " map " << game.Shown("Screens/Map") << " clouds "
        << game.Shown("Clouds") << " waiting " << career()->board->live().isWaitingActive;
    EXPECT_EQ(game.TextOf("Screens/Level/HeadingBar/Heading"), "Level 4");

    // Sections are compared for the level after the solved one, from where the screen was opened.
    game.Tap("Screens/Level/HeadingBar/Back");
    // Jumps over levels 4 to 8, so the chapter end at level 6 is never played here.
    StartAt(8);
    SolveLevel();  // level 9
    EXPECT_FALSE(game.Shown("TopOrder/NewMapPopup"));
    SolveLevel();  // level 10 ends section 0 (and chapter 2)
    EXPECT_TRUE(game.Shown("TopOrder/NewMapPopup"));
    GameObject* sign = game.Find("TopOrder/NewMapPopup/Card/SignPos/SignSingle");
    ASSERT_TRUE(sign);
    // Sections count from 0, so the one that begins after level 10 is number 1.
    EXPECT_EQ(sign->Find("Line1")->GetComponent<Text>()->text(), Language::Get("career_level_1"));
    // Levels 3, 6 and 10 end chapters, which makes three. Only two of those were solved in this
    // test, so the value follows the level reached and not the number of chapter ends played.
    EXPECT_EQ(RunCounters::Current().careerMilestoneReached, 3);
    EXPECT_TRUE(RunCounters::Current().isChapterAchieved);
}

// Two things have to wait for the player: the announcement stays open, and behind it the map holds
// back its unlock until Continue is tapped.
TEST_F(CareerFlow, TheNewSectionAnnouncementWaitsForThePlayerAndTheMapLeavesAfterItsUnlock) {
    StartAt(9);
    SolveLevel();  // level 10 ends section 0 and chapter 3
    ASSERT_TRUE(game.Shown("TopOrder/NewMapPopup"));
    ASSERT_TRUE(
        game.WaitUntil([this] { return game.Shown("Screens/Map") && !game.Shown("Clouds"); }, 60));
    game.Frames(600);  // ten seconds
    EXPECT_TRUE(game.Shown("TopOrder/NewMapPopup")) << "the announcement waits for the player";
    EXPECT_TRUE(game.Shown("Screens/Map")) << "and so does the unlock";
    game.Shot("new_section_waits_over_the_map");
    auto* map = game.Find("Screens/Map")->GetComponent<CareerMap>();
    // The chapters ending at levels 3, 6 and 10 have indices 0 to 2, so index 3 is the one being
    // opened.
    ChapterMilestone* opened = map->mileStones[3].get();
    EXPECT_TRUE(opened->markLocked->activeSelf()) << "the new chapter still looks locked";
    // No frames are run after the tap, so the wait below watches the map from the first moment on.
    game.Tap("TopOrder/NewMapPopup/Card/Continue", 0);
    bool leftLookingLocked = false, shot = false;
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            // Clouds over a map that is still shown mean that it is leaving. The flag keeps any
            // sight of the lock in that phase, since a look at the end would come after the map
            // has gone.
            if (game.Shown("Clouds") && game.Shown("Screens/Map")) {
                leftLookingLocked |= opened->markLocked->activeSelf();
                if (!shot) game.Shot("the_map_leaves_after_its_unlock");
                shot = true;
            }
            return game.Shown("Screens/Level") && !game.Shown("Screens/Map") &&
                   !game.Shown("Clouds");
        },
        900));
    EXPECT_FALSE(leftLookingLocked) << "the map leaves once the new chapter shows open";
}

// Covers a start of the game right at a section's end, where no earlier level of the same run
// could have recorded the current section.
TEST_F(CareerFlow, ANewSectionIsAnnouncedWhenTheGameResumesAtItsSectionsLastLevel) {
    for (int last : {10, 25}) {
        // Written before Launch so that the game starts up with this counter. Setting it only in
        // StartAt would test a jump within a running game instead.
        Profile::setCareer_level_real_en(last - 1);
        game.Launch();  // a new start of the game at the section's last level
        StartAt(last - 1);
        SolveLevel();
        EXPECT_TRUE(game.Shown("TopOrder/NewMapPopup")) << "after level " << last;
        GameObject* sign = game.Find("TopOrder/NewMapPopup/Card/SignPos");
        // One child means that one sign was put up and none was left from before. It is then read
        // by position, whichever kind of sign it is.
        ASSERT_TRUE(sign && sign->childCount() == 1);
        // The text must name the section of the following level: after level 10 that of level 11,
        // after level 25 that of level 26.
        EXPECT_EQ(sign->GetChild(0)->Find("Line1")->GetComponent<Text>()->text(),
                  Language::Get("career_level_" +
                                std::to_string(CareerArithmetic::SectionOfLevel(last + 1))));
        game.Tap("TopOrder/NewMapPopup/Card/Continue");
        ASSERT_TRUE(game.WaitUntil(
            [this] {
                return game.Shown("Screens/Level") && !game.Shown("Screens/Map") &&
                       !game.Shown("Clouds");
            },
            900));
        // Level 11 or 26 lies inside the new section, so solving it must not announce that section
        // a second time.
        SolveLevel();
        EXPECT_FALSE(game.Shown("TopOrder/NewMapPopup")) << "the level after it: once";
    }
}

// The hint is paid at the tap, before its letter arrives, which is why the stock is checked with
// no frames run in between.
TEST_F(CareerFlow, AHintRevealsAFirstLetterAndWithoutHintsTheOutOfStockPopupOpens) {
    Profile::setHint(1);
    StartAt(0);
    game.Tap("Screens/Level/Bottom/Hint", 0);
    EXPECT_EQ(Profile::hint(), 0);
    ASSERT_TRUE(game.WaitUntil([this] { return career()->board->live().isHintUsable; }, 240))
        << "the hint arrives";
    EXPECT_EQ(FilledByHint(career()), 1);
    // Holds the cell the last hint went to. It is compared by address with the list of first
    // cells, so an equal letter elsewhere can't pass for it.
    LetterHolder* revealed = career()->board->live().tempHintLH.get();
    ASSERT_TRUE(revealed);
    EXPECT_TRUE(std::any_of(career()->board->live().firstLetterHolders.begin(),
                            career()->board->live().firstLetterHolders.end(),
                            [revealed](const Ref<LetterHolder>& h) { return h.get() == revealed; }))
        << "a first letter goes first";
    // The second tap finds the stock empty: it must open the popup without filling a cell or
    // taking the stock below 0.
    game.Tap("Screens/Level/Bottom/Hint", 15);
    EXPECT_TRUE(game.Shown("TopOrder/NoLeftPopup"));
    EXPECT_EQ(game.TextOf("TopOrder/NoLeftPopup/Card/Title"), Language::Get("no_left_hint"));
    EXPECT_EQ(FilledByHint(career()), 1) << "nothing else changed";
    EXPECT_EQ(Profile::hint(), 0);
}

// The first part spends one pass and then taps with none left, which must open the popup and leave
// the counter alone. The second part makes ten passes in a row to reach the wheel.
TEST_F(CareerFlow, APassSkipsTheLevelAndTenOfThemBringUpTheWheel) {
    Profile::setPass(1);
    StartAt(0);
    game.Tap("Screens/Level/Bottom/Pass", 0);
    EXPECT_EQ(Profile::pass(), 0);
    EXPECT_EQ(CareerArithmetic::Counter(), 1);
    EXPECT_EQ(Profile::score(), 1);
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    game.Tap("Screens/Level/Bottom/Pass", 15);
    EXPECT_TRUE(game.Shown("TopOrder/NoLeftPopup"));
    EXPECT_EQ(CareerArithmetic::Counter(), 1);
    game.Tap("TopOrder/NoLeftPopup/Card/Close");

    Profile::setPass(10);
    // The pass made above was counted as well, so both counts start again from 0 to make the tenth
    // pass below really the tenth.
    RunCounters::Current().totalPassedLevelForSpinWheel = 0;
    RunCounters::Current().totalPassedLevelForAd = 0;
    // Taken as a baseline, since requests may have been made before; only the difference is
    // checked.
    int interstitials = AdsManager::Instance->interstitialsRequested;
    // Nine passes take the counter from 1 to 10, that is past levels 2 to 10. The tenth pass is
    // made apart from the loop, on level 11, which ends no chapter, so the wheel can show at once.
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
        career()->UsePass();
        // Levels 3, 6 and 10 close a chapter: the map comes up and leads back by itself, at
        // 10 once the player has read the new section's announcement.
        if (game.WaitUntil([this] { return game.Shown("Screens/Map") && !game.Shown("Clouds"); },
                           40)) {
            if (game.Shown("TopOrder/NewMapPopup"))
                game.Tap("TopOrder/NewMapPopup/Card/Continue", 0);
            // The next pass needs the level screen back without clouds, as the map is still in
            // front until then.
            ASSERT_TRUE(game.WaitUntil(
                [this] { return game.Shown("Screens/Level") && !game.Shown("Clouds"); }));
        }
    }
    EXPECT_FALSE(game.Shown("Screens/Wheel"));
    EXPECT_EQ(RunCounters::Current().totalPassedLevelForSpinWheel, 9);
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    career()->UsePass();
    EXPECT_TRUE(game.Shown("Screens/Wheel")) << "the tenth pass";
    EXPECT_EQ(AdsManager::Instance->interstitialsRequested, interstitials + 1)
        << "the tenth counted level asks for an interstitial";
    // The count starts over when the wheel comes, so the next wheel takes another full round of
    // passes.
    EXPECT_EQ(RunCounters::Current().totalPassedLevelForSpinWheel, 0);
    EXPECT_EQ(CareerArithmetic::Counter(), 11);
}

// Uses nothing but hints. A hint opens one cell, so the number of cells is the most that can be
// needed.
TEST_F(CareerFlow, AWordWhoseEveryCellAHintOpenedIsFoundAndHintsAloneSolveTheLevel) {
    Profile::setHint(200);
    StartAt(1);
    int cells = int(career()->board->live().wordHolderLetterHolders.size());
    int score = int(Profile::score());
    int hints = 0;
    auto solved = [this] { return CareerArithmetic::Counter() == 2; };
    // Allows one hint more than there are cells. A level that never gets solved then ends the loop
    // and fails the checks below instead of running on.
    while (!solved() && hints <= cells) {
        ASSERT_TRUE(game.WaitUntil(
            [&] {
                // A hint given while one is still arriving or a hive is moving might do nothing,
                // which would spoil the count. Being solved also ends the wait, since no further
                // hint is due then.
                return solved() || (career()->board->live().isHintUsable &&
                                    !career()->board->live().isWaitingActive &&
                                    !career()->board->live().words.empty());
            },
            300))
            << "after " << hints << " hints";
        if (solved()) break;
        // The rule under test: a word with all its cells open must leave the list by itself, as
        // the player has nothing left to trace.
        for (const WordContent& w : career()->board->live().words)
            EXPECT_FALSE(career()->board->EveryCellOpen(w.id))
                << w.answerDecoded << " is open in every cell, yet still to be traced";
        if (career()->board->live().words.size() == 1 && hints > 0)
            game.Shot("a_word_opened_by_hints_is_found");
        career()->UseHint();
        ++hints;
    }
    EXPECT_TRUE(solved()) << "a level whose every cell a hint opened is solved";
    EXPECT_LE(hints, cells);
    EXPECT_EQ(Profile::score(), score + 1);
    EXPECT_EQ(Profile::hint(), 200 - hints);
}

// Two things fall due on the same pass, the map for the chapter end and the wheel for the tenth
// pass. They must come one after the other, the map first.
TEST_F(CareerFlow, TheTenthPassThatEndsAChapterBringsTheWheelOnceTheMapHasUnlocked) {
    Profile::setPass(1);
    StartAt(19);  // level 20 ends a chapter
    // One short of the threshold, so the single pass below triggers the wheel without nine others
    // before it.
    RunCounters::Current().totalPassedLevelForSpinWheel =
        RunCounters::Current().spinWheelOpenPerXGame - 1;
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    career()->UsePass();
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Screens/Map"); }, 60));
    bool wheelOverTheMap = false;
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            // Checked while the wait goes on and kept in a flag, because the wheel showing briefly
            // over the map would be gone by the end.
            wheelOverTheMap |= game.Shown("Screens/Map") && game.Shown("Screens/Wheel");
            return !game.Shown("Screens/Map") && !game.Shown("Clouds");
        },
        900))
        << "the map leads back";
    EXPECT_FALSE(wheelOverTheMap);
    EXPECT_TRUE(game.Shown("Screens/Level"));
    EXPECT_TRUE(game.Shown("Screens/Wheel")) << "the tenth pass's wheel, after the unlock";
    game.Frames(30);
    game.Shot("tenth_pass_wheel_after_the_map");
    game.Tap("Screens/Wheel/HeadingBar/Back", 5);
    EXPECT_FALSE(game.Shown("Screens/Wheel"));
    EXPECT_TRUE(game.Shown("Screens/Level")) << "the level goes on";
    EXPECT_EQ(CareerArithmetic::Counter(), 20);
}

TEST_F(CareerFlow, ARatingRequestDueBehindTheWheelOrAnInterstitialWaitsForTheNextLevelStart) {
    int counter = 30;
    // Two levels are passed below, counter + 1 and counter + 2. If either ended a chapter, the map
    // would come between the popups whose order is tested.
    while (CareerArithmetic::IsChapterEnd(counter + 1) ||
           CareerArithmetic::IsChapterEnd(counter + 2))
        ++counter;
    Profile::setPass(2);
    // At StartAt(counter) the request is still one level away. It falls due with the first pass,
    // together with the wheel and the interstitial.
    Profile::setRate_us_next_at(counter + 1);  // due from the next level's start
    StartAt(counter);
    ASSERT_FALSE(game.Shown("RateUsPopup"));
    RunCounters::Current().totalPassedLevelForSpinWheel =
        RunCounters::Current().spinWheelOpenPerXGame - 1;
    RunCounters::Current().totalPassedLevelForAd =
        1000;  // the interstitial falls due on the same pass
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    career()->UsePass();
    // A second is given on purpose, so the interstitial has had its chance to appear over the
    // wheel and still must not.
    game.Frames(60);  // the interstitial has loaded meanwhile
    EXPECT_TRUE(game.Shown("Screens/Wheel"));
    EXPECT_FALSE(game.Shown("RateUsPopup")) << "nothing over the wheel";
    EXPECT_EQ(game.Find("Ads/Interstitial"), nullptr);
    game.Tap("Screens/Wheel/HeadingBar/Back", 5);
    EXPECT_FALSE(game.Shown("Screens/Wheel"));
    GameObject* ad = game.Find("Ads/Interstitial");
    ASSERT_NE(ad, nullptr) << "the interstitial due since the pass comes next, not dropped";
    EXPECT_FALSE(game.Shown("RateUsPopup"));
    GameObject* close = HouseAdNetwork::FindNamed(ad, "Close");
    // The ad's close button becomes active only after a while, so it gets up to five seconds
    // before it is pressed.
    ASSERT_TRUE(game.WaitUntil([close] { return close->activeInHierarchy(); }, 300));
    close->GetComponent<Button>()->Press();
    game.Frames(30);
    EXPECT_FALSE(game.Shown("RateUsPopup")) << "not over the level in the middle of play";
    // A request that was held back must not be counted, or it would use up one of the few the
    // player may get.
    EXPECT_EQ(Profile::rate_us_requests(), 0);
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    // Starting another level is the moment the held request waits for, so it shows now and is
    // counted once.
    career()->UsePass();
    EXPECT_TRUE(game.WaitUntil([this] { return game.Shown("RateUsPopup"); }, 60))
        << "the next level's start asks";
    EXPECT_EQ(Profile::rate_us_requests(), 1);
}

/// The rating request: first after level 26, then only 30 solved levels later on another
/// day, three times at most, and kept across starts of the game.
class RatingRequests : public CareerFlow {
protected:
    /// Back to the menu, the career moved to `counter`, and into the level again.
    void ReopenAt(int counter) {
        // After a new launch the game is already at the menu, so going back is skipped. StartAt is
        // not used here because it would close the very popup these tests look for.
        if (game.Shown("Screens/Level")) {
            game.Tap("Screens/Level/HeadingBar/Back", 0);
            ASSERT_TRUE(game.WaitUntil(
                [this] { return game.Shown("Screens/MainMenu") && !game.Shown("Clouds"); }));
        }
        Profile::setCareer_level_real_en(counter);
        ASSERT_TRUE(game.OpenLevel());
    }
    /// The level start asked; the request is put off with Later.
    bool AskedThenLater() {
        // Returns false when nothing asks within half a second, so EXPECT_FALSE reads as "did not
        // ask". It would also be false if Later failed to close the popup.
        if (!game.WaitUntil([this] { return game.Shown("RateUsPopup"); }, 30)) return false;
        game.Tap("RateUsPopup/Card/Later");
        return !game.Shown("RateUsPopup");
    }
    // Moves the stored day of the last request far into the past, which has the effect of a new
    // day without touching the clock.
    static void ADayPasses() { Profile::setRate_us_last_day(20000101); }
};

// Tries the two conditions apart and then together. After the request at 26 the next is due from
// 56: 56 on the same day fails, 55 on another day fails, and 56 on another day asks. The third
// follows at 86, again 30 later.
TEST_F(RatingRequests, FirstAfterLevel26ThenThirtyLevelsLaterOnAnotherDayThreeTimesAtMost) {
    ReopenAt(25);
    EXPECT_FALSE(AskedThenLater()) << "level 26 itself";
    ReopenAt(26);
    EXPECT_TRUE(AskedThenLater()) << "after level 26";
    // A new start between the requests shows that the count and the day are read back from the
    // profile and not just held in memory.
    game.Launch();
    ReopenAt(27);
    EXPECT_FALSE(AskedThenLater()) << "the next level, after a new start of the game";
    ReopenAt(56);
    EXPECT_FALSE(AskedThenLater()) << "30 levels on, the same day";
    ADayPasses();
    ReopenAt(55);
    EXPECT_FALSE(AskedThenLater()) << "29 levels on, another day";
    ReopenAt(56);
    EXPECT_TRUE(AskedThenLater()) << "30 levels on, another day";
    ADayPasses();
    ReopenAt(86);
    EXPECT_TRUE(AskedThenLater()) << "the third";
    ADayPasses();
    ReopenAt(400);
    EXPECT_FALSE(AskedThenLater()) << "after three Laters, never again";
    EXPECT_EQ(Profile::rate_us_requests(), 3);
}

TEST_F(RatingRequests, OnceThePlayerHasRatedNeverAgain) {
    ReopenAt(40);
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("RateUsPopup"); }, 30));
    game.Tap("RateUsPopup/Card/RateNow");
    EXPECT_EQ(Profile::rate_us_clicked(), 1);
    // With the day changed and the counter 160 levels further on, the earlier rating is what must
    // hold the request back.
    ADayPasses();
    ReopenAt(200);
    EXPECT_FALSE(AskedThenLater());
}

// The pass on level 30 makes the request due and opens the map at the same time, so the request
// has to wait until the map has gone.
TEST_F(RatingRequests, AChapterEndsMapIsLeftBeforeTheRequestComes) {
    Profile::setPass(1);
    Profile::setRate_us_next_at(
        30);  // due from level 31, the first after the chapter that ends at 30
    ReopenAt(29);
    ASSERT_FALSE(game.Shown("RateUsPopup"));
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    career()->UsePass();
    bool overTheMap = false;
    bool mapShown = game.WaitUntil(
        [&] {
            // Looked at in both waits, because the first one ends as soon as the map appears and
            // the unlock plays during the second.
            overTheMap |= game.Shown("Screens/Map") && game.Shown("RateUsPopup");
            return game.Shown("Screens/Map");
        },
        60);
    ASSERT_TRUE(mapShown) << "level 30 ends a chapter";
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            overTheMap |= game.Shown("Screens/Map") && game.Shown("RateUsPopup");
            return game.Shown("Screens/Level") && !game.Shown("Screens/Map") &&
                   !game.Shown("Clouds");
        },
        900));
    EXPECT_FALSE(overTheMap) << "never over the map while it unlocks";
    EXPECT_TRUE(game.WaitUntil([this] { return game.Shown("RateUsPopup"); }, 30))
        << "the level after the map asks";
}

TEST_F(CareerFlow, LettersTypedAsAPopupClosesOverALevelStartingReachTheBoardOnceItIsReady) {
    Profile::setCareer_level_real_en(3);
    // Taps Play with no frames run afterwards, so the test can step in while the hive is still
    // arriving.
    game.Tap("Screens/MainMenu/Play", 0);
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Screens/Level"); }));
    AppController::Current()->popups().RateUsPopup();  // over the level as it starts
    game.Frames(30);
    game.Tap("RateUsPopup/Card/Later", 0);
    ASSERT_FALSE(game.Shown("RateUsPopup"));
    // The case exists only while the board is not ready. If the hive had already arrived, typing
    // would work anyway and prove nothing.
    ASSERT_TRUE(career()->board->live().isWaitingActive) << "the hive still arrives";
    WordContent word = career()->board->live().words.front();
    // Both the letters and Enter are sent while the board can't take them, so they have to be kept
    // in order until it can.
    game.Type(Typed(word.answerDecoded, "en"));
    game.Press(Key::Enter);
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    game.Frames(3);
    // Looks for the id in the whole list and not just at its front, so the result does not depend
    // on the order of the words left.
    bool taken =
        std::none_of(career()->board->live().words.begin(), career()->board->live().words.end(),
                     [&](const WordContent& w) { return w.id == word.id; });
    EXPECT_TRUE(taken) << word.answerDecoded
                       << " typed while the hive arrived is entered once it is in";
}

TEST_F(CareerFlow, APassShowsTheMissedWordsForAMomentThenTheNextLevelAndATapSkipsIt) {
    // Turns the pause on for this test. Other tests read the advanced counter straight after a
    // pass, while here the pass must not take effect until the pause is over.
    RunCounters::Current().passRevealSeconds = 1.5f;
    Profile::setPass(3);
    StartAt(10);  // levels 11 to 14 end no chapter
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    // Collected before the pass, and read again only while the reveal still holds this level on
    // the screen.
    std::vector<LetterHolder*> cells;
    for (auto& ref : career()->board->live().wordHolderLetterHolders) cells.push_back(ref.get());
    career()->UsePass();
    // Half a second, well inside the 1.5 s the words are shown.
    game.Frames(30);
    EXPECT_TRUE(career()->passRevealing());
    for (LetterHolder* cell : cells)
        EXPECT_EQ(cell->text->text(), cell->letter) << "every missed cell shows its letter";
    EXPECT_EQ(game.TextOf("Screens/Level/HeadingBar/Heading"), "Level 11")
        << "for a moment, before the next level";
    EXPECT_EQ(Profile::pass(), 3) << "spent when it takes effect";
    game.Shot("a_pass_shows_the_missed_words");
    // The 30 frames above are already part of the 1.5 s, so about 60 remain; 90 leaves some room.
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->passRevealing(); }, 90)) << "about 1.5 s";
    EXPECT_EQ(CareerArithmetic::Counter(), 11);
    EXPECT_EQ(Profile::pass(), 2);
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    career()->UsePass();
    game.Frames(5);
    ASSERT_TRUE(career()->passRevealing());
    game.TapAt({0, 0}, 1);
    EXPECT_FALSE(career()->passRevealing()) << "a tap goes on at once";
    EXPECT_EQ(CareerArithmetic::Counter(), 12);
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    // Checked without running a frame, since the pass must take effect within the call. The
    // setting is global and is switched off again below.
    ReducedMotion::Set(true);
    career()->UsePass();
    EXPECT_FALSE(career()->passRevealing()) << "at once with reduced motion";
    EXPECT_EQ(CareerArithmetic::Counter(), 13);
    ReducedMotion::Set(false);
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    // The three passes from the start are used up by now, so the last case needs one more.
    Profile::setPass(1);
    career()->UsePass();
    game.Frames(5);
    ASSERT_TRUE(career()->passRevealing());
    game.Type("a");
    EXPECT_FALSE(career()->passRevealing()) << "so does a key";
}

// Goes through two hidden levels, solving the first and passing the second, as the theme must
// appear either way.
TEST_F(CareerFlow, AHiddenLevelShowsItsThemeOnceSolvedOrPassed) {
    const auto& hidden = CareerTables::hiddenLevels;
    ASSERT_GE(hidden.size(), 2u);
    const CareerContent& en = GameLaunch::Content().careerEN;
    Profile::setPass(1);
    // Stored on the launch object as well as in the current run's counters, because the second
    // round launches again before it makes its pass.
    game.passRevealSeconds = RunCounters::Current().passRevealSeconds = 1.5f;
    for (int way = 0; way < 2; ++way) {
        int level = hidden[size_t(way)];
        if (way == 1) game.Launch();  // a new start, at the menu
        StartAt(level - 1);
        EXPECT_EQ(game.TextOf("Screens/Level/Game/Question/Text"), Language::Get("level_hidden"));
        std::string theme = en.categories[size_t(level - 1)].name;
        if (way == 0) {
            // Solves hive by hive instead of calling SolveLevel, which would wait for the next
            // level and so for another question on the screen.
            for (int hives = 0; hives < 4 && !career()->board->live().words.empty(); ++hives) {
                SolveHive();
                // The last hive has no successor to wait for. Waiting there could use up the short
                // time in which the theme is shown.
                if (career()->board->live().hivePatterns.size() > 1)
                    game.WaitUntil([this] {
                        return !career()->board->live().isWaitingActive &&
                               !career()->board->live().words.empty();
                    });
            }
            EXPECT_TRUE(game.WaitUntil(
                [&] { return game.TextOf("Screens/Level/Game/Question/Text") == theme; }, 120))
                << "solved: " << game.TextOf("Screens/Level/Game/Question/Text");
            game.Shot("a_solved_hidden_level_shows_its_theme");
        } else {
            ASSERT_TRUE(
                game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
            career()->UsePass();
            // Ten frames into a reveal of 90, so the theme is read while the passed level is still
            // in front.
            game.Frames(10);
            EXPECT_EQ(game.TextOf("Screens/Level/Game/Question/Text"), theme) << "passed";
        }
    }
}

TEST_F(CareerFlow, TheQuestionAndTheEnteredWordAreNeverDrawnOverEachOther) {
    StartAt(3);
    auto* question = game.Find("Screens/Level/Game/Question")->GetComponent<CanvasGroup>();
    auto* entered = game.Find("Screens/Level/Game/EnteredWord")->GetComponent<CanvasGroup>();
    // A text counts as drawn when its alpha is above a tiny remainder. The entered word must also
    // have its backdrop shown, as a hidden object draws nothing whatever its alpha.
    auto overlapping = [&] {
        return question->alpha > 0.001f && entered->alpha > 0.001f &&
               game.Shown("Screens/Level/Game/EnteredWord/Backdrop");
    };
    WordContent word = career()->board->live().words.front();
    // One byte is one letter here because the game runs in English.
    std::string first = Typed(word.answerDecoded, "en").substr(0, 1);
    int overlaps = 0;
    for (int round = 0; round < 2; ++round) {
        // Pushes the event itself, so the frames are stepped and checked one at a time from the
        // first one after the input.
        InputEvent typed;
        typed.type = InputEvent::Type::Text;
        typed.SetText(first);
        game.scene().PushInput(typed);
        for (int f = 0; f < 20; ++f) {
            game.Frames(1);
            // Adds 1 for a frame with both drawn, so the final check also tells how long an
            // overlap lasted.
            overlaps += overlapping();
            if (f == 3 && round == 0) game.Shot("the_entered_word_replaces_the_question");
        }
        // Besides never overlapping, the change must be complete after 20 frames in both
        // directions; two texts that both stay faded out would otherwise pass.
        EXPECT_GT(entered->alpha, 0.99f);
        EXPECT_LT(question->alpha, 0.01f);
        career()->board->ClearSelection();  // cleared: the question comes back
        for (int f = 0; f < 20; ++f) {
            game.Frames(1);
            overlaps += overlapping();
        }
        EXPECT_GT(question->alpha, 0.99f);
    }
    EXPECT_EQ(overlaps, 0) << "frames with both drawn";
}

TEST_F(CareerFlow, CtrlHCtrlPAndCtrlMPressTheHintPassAndMapButtonsOnlyWhereATapWouldReachThem) {
    Profile::setHint(3);
    Profile::setPass(3);
    StartAt(0);
    auto press = [this](Key key) { game.Press(key); };
    game.Type("h");
    EXPECT_EQ(Profile::hint(), 3) << "a plain letter is typing, not a shortcut";
    press(Key::CtrlH);
    EXPECT_EQ(Profile::hint(), 2);
    ASSERT_TRUE(game.WaitUntil([this] { return career()->board->live().isHintUsable; }, 240));
    // Opened directly, so the popup covers the buttons although hints are still in stock.
    AppController::Current()->NoLeftPopup(true, "hint", "");
    game.Frames(20);
    // Under the popup neither shortcut may spend anything. The same key is pressed again after
    // closing, which shows that the popup was what stopped it.
    press(Key::CtrlP);
    press(Key::CtrlH);
    EXPECT_EQ(Profile::pass(), 3) << "the popup lies over the pass button";
    EXPECT_EQ(Profile::hint(), 2);
    game.Tap("TopOrder/NoLeftPopup/Card/Close");
    press(Key::CtrlP);
    EXPECT_EQ(Profile::pass(), 2);
    EXPECT_EQ(CareerArithmetic::Counter(), 1);
    ASSERT_TRUE(game.WaitUntil([this] { return !career()->board->live().isWaitingActive; }));
    press(Key::CtrlM);
    EXPECT_TRUE(
        game.WaitUntil([this] { return game.Shown("Screens/Map") && !game.Shown("Clouds"); }, 120));
}

TEST_F(CareerFlow, TypedLettersReachTheTilesOnlyWhereATapWould) {
    StartAt(0);
    std::string first = Utf8::LetterAt(career()->board->live().words.front().answerDecoded, 0);
    AppController::Current()->NoLeftPopup(true, "hint", "");
    game.Frames(20);
    // A letter refused here must not be kept for later: after closing, typing it once more has to
    // open exactly one tile and not two.
    game.Type(first);
    EXPECT_TRUE(career()->board->live().openedLetters.empty()) << "the popup lies over the board";
    game.Tap("TopOrder/NoLeftPopup/Card/Close");
    game.Type(first);
    EXPECT_EQ(career()->board->live().openedLetters.size(), 1u);
}

TEST_F(CareerFlow, EnterOrSpaceOnTheMenuPressesPlayOnlyWhereATapWouldReachIt) {
    for (Key key : {Key::Enter, Key::Space}) {
        game.Tap("Screens/MainMenu/Buttons/Language");
        ASSERT_TRUE(game.Shown("TopOrder/LanguagePopup"));
        game.Press(key);
        // Gives the level time to open if the key did get through, so the check below is not made
        // too early.
        game.Frames(40);
        EXPECT_FALSE(game.Shown("Screens/Level")) << "the popup lies over Play";
        game.Tap("TopOrder/LanguagePopup/Card/Close", 40);
        game.Press(key);
        EXPECT_TRUE(game.WaitUntil(
            [this] { return game.Shown("Screens/Level") && !game.Shown("Clouds"); }, 120));
        // Returns to the menu so that the second key starts from the same place as the first.
        game.Tap("Screens/Level/HeadingBar/Back", 40);
        ASSERT_TRUE(game.Shown("Screens/MainMenu"));
    }
}

// Puts the board into a mixed state, with one word found and one cell opened by a hint, starts the
// game anew and compares cell by cell.
TEST_F(CareerFlow, ARestartInTheMiddleOfALevelKeepsItsFoundWordsAndThePaidHint) {
    StartAt(0);
    SolveLevel();
    ASSERT_TRUE(game.WaitUntil([this] {
        return !career()->board->live().isWaitingActive && !career()->board->live().words.empty();
    }));
    int diamonds = Profile::diamond();
    WordContent found = career()->board->live().words.front();
    game.Enter(found);  // half of level 2
    ASSERT_TRUE(game.WaitUntil([this] {
        return career()->board->live().openedLetters.empty() &&
               !career()->board->live().isWaitingActive;
    }));
    ASSERT_NE(career()->board->live().words.front().id, found.id) << "taken";
    Profile::setHint(1);
    game.Tap("Screens/Level/Bottom/Hint", 0);
    ASSERT_EQ(Profile::hint(), 0) << "paid";
    ASSERT_TRUE(game.WaitUntil([this] { return career()->board->live().isHintUsable; }, 240));
    LetterHolder* hinted = career()->board->live().tempHintLH.get();
    ASSERT_TRUE(hinted);
    // The cell is remembered by its word's id and its place in the word, because the board is
    // built again after the launch and the old pointer would say nothing about the new cells.
    std::pair<int, std::string> hintedCell{hinted->word.id, hinted->sequence};

    game.Launch();
    EXPECT_TRUE(game.Shown("Screens/MainMenu")) << "the tutorial stays finished";
    EXPECT_EQ(Profile::career_level_real_en(), 1);
    EXPECT_EQ(Profile::score(), 1);
    EXPECT_EQ(Profile::diamond(), diamonds);
    EXPECT_EQ(Profile::hint(), 0) << "the hint was paid once";
    ASSERT_TRUE(game.OpenLevel());
    EXPECT_EQ(game.TextOf("Screens/Level/HeadingBar/Heading"), "Level 2");
    const auto& all = GameLaunch::Content().careerEN.levels[1].hives[0].words;
    ASSERT_EQ(career()->board->live().words.size(), all.size() - 1) << "the found word stays found";
    EXPECT_NE(career()->board->live().words.front().id, found.id);
    // Goes through the cells of all the words, so it catches a lost letter as well as one that was
    // opened without being paid for.
    for (auto& cell : career()->board->live().wordHolderLetterHolders) {
        bool ofFound = cell->word.id == found.id;
        bool wasHinted = std::pair{cell->word.id, cell->sequence} == hintedCell;
        EXPECT_EQ(cell->isFilled(), ofFound || wasHinted)
            << cell->word.answerDecoded << " " << cell->sequence;
        EXPECT_EQ(cell->text->text(), cell->isFilled() ? cell->letter : "");
    }
    // Restoring the cells is not enough: the tiles the found word used up have to be missing from
    // the hive as well, or they could be traced again.
    for (const std::string& tile : SplitNames(found.answer))
        EXPECT_FALSE(career()->board->live().letters.at(tile)->gameObject()->activeSelf())
            << "its tiles are gone from the hive";

    SolveLevel();  // the rest of it: solving clears what was kept
    // Progress is kept by language and counter, so the solved level and the one after it are both
    // checked for leftovers.
    EXPECT_TRUE(LevelProgress::Load("en", 1).empty());
    EXPECT_TRUE(LevelProgress::Load("en", 2).empty());
}

TEST_F(CareerFlow, LeavingALevelKeepsItsSolvedHivesAndAPassClearsWhatWasKept) {
    const ContentBook& content = GameLaunch::Content();
    int counter = 0;
    for (; counter < 200; ++counter) {
        // Categories are in playing order and name their level by id, so the level has to be
        // looked up by that id and not taken by position.
        int id = content.careerEN.categories[size_t(counter)].id;
        auto level = std::find_if(content.careerEN.levels.begin(), content.careerEN.levels.end(),
                                  [id](const LevelContent& l) { return l.levelID == id; });
        if (level != content.careerEN.levels.end() && level->hives.size() >= 2) break;
    }
    ASSERT_LT(counter, 200) << "a level of two hives or more";
    StartAt(counter);
    size_t hives = career()->board->live().hivePatterns.size();
    SolveHive();
    ASSERT_TRUE(game.WaitUntil([this] {
        return !career()->board->live().isWaitingActive && !career()->board->live().words.empty();
    }));
    // Ids and their order are compared after reopening, which shows that the second hive came back
    // whole and the first was not played again.
    std::vector<int> second;
    for (const WordContent& w : career()->board->live().words) second.push_back(w.id);
    game.Tap("Screens/Level/HeadingBar/Back");
    ASSERT_TRUE(
        game.WaitUntil([this] { return game.Shown("Screens/MainMenu") && !game.Shown("Clouds"); }));
    ASSERT_TRUE(game.OpenLevel());
    EXPECT_EQ(career()->board->live().hivePatterns.size(), hives - 1)
        << "the solved hive stays solved";
    std::vector<int> reopened;
    for (const WordContent& w : career()->board->live().words) reopened.push_back(w.id);
    EXPECT_EQ(reopened, second);

    Profile::setPass(1);
    career()->UsePass();
    EXPECT_TRUE(LevelProgress::Load("en", counter).empty()) << "a pass clears it";
}

TEST_F(CareerFlow, ALevelWithDamagedContentShowsTheContentErrorLogsWhyAndCostsNothing) {
    using Damage = void (*)(CareerContent&, HiveContent&);
    // Each case breaks one thing in otherwise sound content. The lambdas capture nothing, which
    // lets them be stored as plain function pointers.
    const std::pair<const char*, Damage> cases[] = {
        {"a tile name off the grid",
         [](CareerContent&, HiveContent& h) { h.hiveString = "9_9" + h.hiveString.substr(3); }},
        {"a letter outside the code", [](CareerContent&, HiveContent& h) { h.letters[0] = 999; }},
        {"a tile listed twice",
         [](CareerContent&, HiveContent& h) { h.hiveString += "-" + h.hiveString.substr(0, 3); }},
        {"an empty hive", [](CareerContent&, HiveContent& h) { h = HiveContent{}; }},
        {"fewer questions than levels",
         [](CareerContent& c, HiveContent&) { c.categories.clear(); }},
        {"a question that names no level",
         [](CareerContent& c, HiveContent&) { c.categories[0].id = -12345; }},
        {"a career that cannot be read",
         [](CareerContent& c, HiveContent&) {
             c = CareerContent{};
             // The loader has to fail as well, since an emptied career could otherwise simply be
             // read in again.
             ContentGetter::Instance->loadCareer = [](const std::string&, CareerContent&) {
                 return false;
             };
         }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        ContentGetter* content = ContentGetter::Instance;
        ASSERT_TRUE(content);
        // Both the content and its loader are kept, as a case may change either. They are put back
        // at the end of the round so that the next case starts from sound content.
        CareerContent saved = content->gameData.careerEN;
        auto savedLoader = content->loadCareer;
        CareerContent& career = content->gameData.careerEN;
        // Found before the damage is done, because some cases remove or change the category that
        // leads to the level. The reference points into the career and is not used once the career
        // may have been replaced.
        LevelContent& level = *std::find_if(
            career.levels.begin(), career.levels.end(),
            [&](const LevelContent& l) { return l.levelID == career.categories[0].id; });
        damage(career, level.hives[0]);
        std::vector<std::string> errors;
        // Collects error messages alone, so a warning can't satisfy the check that the reason was
        // logged.
        int id = Log::AddListener([&](Log::Level l, std::string_view, std::string_view m) {
            if (l == Log::Level::Error) errors.emplace_back(m);
        });
        int passes = Profile::pass(), hints = Profile::hint();
        // Taps Play directly, because no playable board can be expected to come up here.
        game.Tap("Screens/MainMenu/Play", 60);
        // The listener writes into a vector local to this round, so it is removed before that
        // vector goes away.
        Log::RemoveListener(id);
        EXPECT_TRUE(game.Shown("Screens/Level/ContentError"));
        EXPECT_FALSE(game.Shown("Screens/Level/Game")) << "no board is built";
        EXPECT_FALSE(game.Shown("Screens/Level/NoPanel"));
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("content is damaged"), std::string::npos) << errors[0];
        // Stocks and counter must be as before: a level that can't be shown may neither cost
        // anything nor count as solved.
        EXPECT_EQ(Profile::pass(), passes);
        EXPECT_EQ(Profile::hint(), hints);
        EXPECT_EQ(CareerArithmetic::Counter(), 0);
        game.Tap("Screens/Level/ContentError/Back", 60);
        EXPECT_TRUE(game.Shown("Screens/MainMenu")) << "the way back";
        content->gameData.careerEN = std::move(saved);
        content->loadCareer = savedLoader;
    }
    // Shows that nothing of the error state sticks, neither in the content nor on the level
    // screen.
    ASSERT_TRUE(game.OpenLevel()) << "sound content plays again";
}

}  // namespace hh::test
