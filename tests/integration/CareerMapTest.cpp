/*
 * Drives a launched game through screen taps and checks the career map: chapter states, scroll
 * position, marker, chapter popup and the unlock that plays when a chapter is completed. A
 * solved-level counter goes into the profile first, then the map is opened, and its component,
 * objects and texts are read back. Chapters are zero-based in the code, but one-based in object
 * names, titles and the reached-chapter counter. The fixture's helpers form a cycle: open the map
 * from the main menu, inspect it, go back. The last test launches its own games and leaves the
 * playing to the built-in player.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/autoplay/AutoPlayer.h"
#include "game/career/CareerMap.h"
#include "game/feedback/Notifications.h"
#include "game/state/CareerArithmetic.h"
#include "game/state/CareerTables.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "scene/GameScene.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {

using State = ChapterMilestone::State;

/// The counter at a chapter's edges and the chapter that is current then.
struct Edge {
    // The counter is the number of levels solved and the chapter is a zero-based index. Counter 2
    // is still in chapter 0, while 3 completes it and makes chapter 1 current.
    int counter, chapter;
};
// Counter 1500 is left out because no chapter is current then, so the per-chapter checks made for
// these entries would have nothing to centre on. It has a test of its own.
constexpr Edge kEdges[] = {{0, 0},  {2, 0},   {3, 1},     {9, 2},     {10, 3},
                           {49, 9}, {50, 10}, {1399, 33}, {1400, 34}, {1499, 34}};

/// A returning player (the tutorial done) who opens the career map.
class CareerMapScreen : public ::testing::Test {
protected:
    // Launching and skipping the tutorial happen in the constructor, so a test body begins with
    // the tutorial already dismissed. Googletest builds a new fixture for each test, hence a new
    // launch too.
    explicit CareerMapScreen(Vec2 window = {}) : game("en", window) {
        game.Tap("Screens/Tutorial/Skip");
    }
    // Looked up anew on each call, and usable while the map is hidden: the popup test takes the
    // pointer before it first opens the map.
    hh::CareerMap* map() const { return game.Find("Screens/Map")->GetComponent<hh::CareerMap>(); }
    ChapterMilestone* milestone(int k) const { return map()->mileStones[size_t(k)].get(); }
    // The map can already be showing while the clouds of the transition still cover it, so both
    // conditions are needed before the map is inspected or tapped.
    bool MapReady() const { return game.Shown("Screens/Map") && !game.Shown("Clouds"); }
    /// From the main menu, at a counter.
    void OpenMapAt(int counter) {
        // The counter has to be stored before the tap, so that the map opens with it. The button
        // tapped next is on the main menu, which is why loops call BackToMenu before opening the
        // map again.
        Profile::setCareer_level_real_en(counter);
        game.Tap("Screens/MainMenu/Buttons/Map", 0);
        // An ASSERT needs a void function and leaves only this helper when it fails; the calling
        // test carries on.
        ASSERT_TRUE(game.WaitUntil([this] { return MapReady(); }, 120));
    }
    void BackToMenu() {
        game.Tap("Screens/Map/HeadingBar/Back", 0);
        ASSERT_TRUE(game.WaitUntil(
            [this] { return game.Shown("Screens/MainMenu") && !game.Shown("Clouds"); }, 120));
    }
    static Vec2 Centre(GameObject* g) {
        Vec2 c[4];
        g->transform().GetWorldCorners(c);
        // Corners 0 and 2 are diagonally opposite, so their mean is the middle of the rectangle.
        return (c[0] + c[2]) * 0.5f;
    }
    /// How far the milestone lies from the middle of the map's view, in world pixels.
    float OffCentre(int k) const {
        // Signed and vertical only, as the path scrolls along y; 0 means the milestone is exactly
        // centred.
        return Centre(milestone(k)->gameObject()).y - Centre(game.Find("Screens/Map/Path")).y;
    }
    float MarkToMilestone(int k) const {
        return Vec2::Distance(map()->profileMark->transform().position().xy(),
                              milestone(k)->transform().position().xy());
    }
    /// The look the milestone shows, read from its picture.
    State Look(int k) const {
        // This is compared with the milestone's own sprites and kept apart from its state field,
        // because during an unlock the state is already new while the picture is still the old
        // one. Finished is the remaining case, when neither of the other two sprites matches.
        const Sprite& s = milestone(k)->mileStoneImage->sprite;
        return s == milestone(k)->mileStoneSpriteLocked    ? State::Locked
               : s == milestone(k)->mileStoneSpriteCurrent ? State::Current
                                                           : State::Finished;
    }
    /// At every chapter edge: the states and looks, the marker, and the current chapter centred.
    void ExpectStatesAndCentring(const char* window) {
        for (Edge e : kEdges) {
            SCOPED_TRACE(std::string(window) + " counter " + std::to_string(e.counter));
            OpenMapAt(e.counter);
            for (int k = 0; k < 35; ++k) {
                // With counter 10 the current chapter is 3, so 0 to 2 must be finished, 3 current
                // and 4 to 34 locked.
                State want = k < e.chapter    ? State::Finished
                             : k == e.chapter ? State::Current
                                              : State::Locked;
                EXPECT_EQ(milestone(k)->state, want) << "chapter " << k + 1;
                EXPECT_EQ(Look(k), want) << "chapter " << k + 1;
            }
            EXPECT_LT(MarkToMilestone(e.chapter), 1) << "the marker is on the current chapter";
            // The table holds a normalized scroll position for each chapter, where 0 is the bottom
            // of the path and 1 the top.
            float n = CareerTables::careerPathScrollYPositions()[size_t(e.chapter)];
            // Without this check, a table of nothing but zeros and ones would skip the centring
            // test below. Only chapters 0 to 2 and 32 to 34 may rest at an end.
            if (e.chapter >= 3 && e.chapter <= 31) {
                EXPECT_TRUE(n > 0 && n < 1) << n << ": the middle chapters can be centred";
            }
            if (n > 0 && n < 1) {
                EXPECT_NEAR(OffCentre(e.chapter), 0, 1) << "centred in the view";
            } else {
                // 17 is the middle index of the 35 chapters, so it decides which end is the nearer
                // one: chapter 2 may rest only at 0, chapter 33 only at 1.
                EXPECT_EQ(n, e.chapter < 17 ? 0.0f : 1.0f)
                    << "near an end the scroll rests at that end";
            }
            EXPECT_NEAR(map()->contentScroll->normalizedPosition().y, n, 0.001);
            BackToMenu();
        }
    }

    // As a member it is built before the constructor body taps Skip, and it is destroyed together
    // with the fixture after the test.
    GameLaunch game;
};

// Repeats the edge checks at 9:20 instead of 9:16, because centring has to hold for a taller view
// as well.
class CareerMapOnATallPhone : public CareerMapScreen {
protected:
    CareerMapOnATallPhone() : CareerMapScreen({1080, 2400}) {}
};

}  // namespace

TEST_F(CareerMapScreen, MilestoneStatesAtTheChapterEdgesWithTheCurrentOneCentred) {
    ExpectStatesAndCentring("540x960");
}

TEST_F(CareerMapOnATallPhone, MilestoneStatesAtTheChapterEdgesWithTheCurrentOneCentred) {
    ExpectStatesAndCentring("1080x2400");
}

// The last chapter starts at 1400 and holds 100 levels, so 1500 finishes it and leaves no current
// chapter for the marker to stand on.
TEST_F(CareerMapScreen, WithEveryLevelSolvedEveryChapterIsFinishedAndTheMarkerStandsOnTheSummit) {
    OpenMapAt(1500);
    for (int k = 0; k < 35; ++k) {
        EXPECT_EQ(milestone(k)->state, State::Finished) << "chapter " << k + 1;
        EXPECT_EQ(Look(k), State::Finished) << "chapter " << k + 1;
    }
    GameObject* summit = game.Find("Screens/Map/Path/Content/Summit");
    EXPECT_LT(Vec2::Distance(map()->profileMark->transform().position().xy(),
                             summit->transform().position().xy()),
              1);
    EXPECT_NEAR(map()->contentScroll->normalizedPosition().y, 1, 0.001)
        << "the view at the top, where the summit is";
}

TEST_F(CareerMapScreen, TheMarkerOverTheLastChapterOfASectionStaysClearOfTheNextSectionsBanner) {
    auto box = [](GameObject* g) {
        Vec2 c[4];
        g->transform().GetWorldCorners(c);
        return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    };
    // The comparisons are strict, so boxes that merely share an edge do not count as overlapping.
    auto overlap = [](Rect a, Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    // Zero-based chapters. Entry s closes section s + 1, so the banner to stay clear of is number
    // s + 2: chapter index 2 meets Banner2 and index 29 meets Banner8. The eighth section has no
    // banner after it and is not listed.
    const int lastOfSection[] = {2, 5, 9, 14, 19, 24, 29};
    for (int s = 0; s < 7; ++s) {
        int k = lastOfSection[s];
        SCOPED_TRACE("chapter " + std::to_string(k + 1));
        // Entry k - 1 is the counter at which chapter k begins. For k = 2 that is 6, since chapter
        // 1 begins at 3 and has three levels.
        OpenMapAt(CareerTables::careerPathChapters[size_t(k - 1)]);  // the chapter's first level
        ASSERT_LT(MarkToMilestone(k), 1);
        GameObject* banner = game.Find("Screens/Map/Path/Content/Banner" + std::to_string(s + 2));
        for (int frame = 0; frame < 90; ++frame) {  // a whole bob of the pin
            EXPECT_FALSE(
                overlap(box(game.Find("Screens/Map/Path/Content/ProfileMark/Pin")), box(banner)))
                << "frame " << frame;
            game.Frames(1);
        }
        BackToMenu();
    }
}

TEST_F(CareerMapScreen,
       TheLastLevelSolvedTheMarkerClimbsToTheSummitAndTheLevelScreenSaysAllIsSolved) {
    Profile::setPass(3);
    Profile::setCareer_level_real_en(1499);
    ASSERT_TRUE(game.OpenLevel());
    if (game.Shown("RateUsPopup")) game.Tap("RateUsPopup/Card/Later");
    game.Tap("Screens/Level/Bottom/Pass", 0);
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Screens/Map"); }, 60));
    EXPECT_LT(MarkToMilestone(34), 1) << "the marker starts on the last chapter";
    EXPECT_EQ(Look(34), State::Current) << "in its old look until the climb";
    // A reached chapter of 0 means that no unlock is pending, so its return to 0 signals the
    // arrival. The old look checked just above shows that the climb had not yet been played when
    // the wait began.
    ASSERT_TRUE(
        game.WaitUntil([] { return RunCounters::Current().careerMilestoneReached == 0; }, 400))
        << "the marker arrives";
    GameObject* summit = game.Find("Screens/Map/Path/Content/Summit");
    // The position is read as soon as the wait ends, with a tolerance of 3 instead of the 1 used
    // where the map has placed the marker on opening.
    EXPECT_LE(Vec2::Distance(map()->profileMark->transform().position().xy(),
                             summit->transform().position().xy()),
              3);
    EXPECT_EQ(Look(34), State::Finished);
    ASSERT_TRUE(game.WaitUntil(
        [this] { return game.Shown("Screens/Level") && !game.Shown("Clouds"); }, 200));
    EXPECT_TRUE(game.Shown("Screens/Level/NoPanel"));
    EXPECT_EQ(game.TextOf("Screens/Level/HeadingBar/Heading"), Language::Get("no_level_title"));

    // Check again: loading for a moment, then word that nothing new came; the panel stays.
    game.Tap("Screens/Level/NoPanel/Retry", 2);
    EXPECT_TRUE(game.Shown("Loading"));
    ASSERT_TRUE(game.WaitUntil([this] { return !game.Shown("Loading"); }, 60));
    EXPECT_EQ(Notifications::Instance->notifMessage->text(), Language::Get("no_level_none_new"));
    EXPECT_TRUE(game.Shown("Screens/Level/NoPanel"));
    EXPECT_EQ(game.TextOf("Screens/Level/HeadingBar/Heading"), Language::Get("no_level_title"));
}

TEST_F(CareerMapScreen, TheChapterPopupTellsNumberSectionProgressAndStateAndClosesAgain) {
    // The chapter is zero-based while the title counts from one. The detail is a language key, so
    // the expected text is looked up and does not depend on its wording.
    struct Case {
        int counter, chapter;
        const char *title, *progress, *detailKey;
        Color color;
        bool playable;
    };
    CareerMap* m = map();
    // Progress is the counter minus the chapter's start, kept between 0 and the chapter's size. At
    // 75, chapter 10 covers 50 to 69 and shows 20/20, while chapter 11 starts at 70 and shows
    // 5/20. Only a current chapter can be played.
    const Case cases[] = {
        {0, 0, "Chapter 1", "0/3", "level_current", m->levelCurrentColor, true},
        {0, 1, "Chapter 2", "0/3", "level_locked", m->levelLockedColor, false},
        {75, 10, "Chapter 11", "20/20", "level_finished", m->levelFinishedColor, false},
        {75, 11, "Chapter 12", "5/20", "level_current", m->levelCurrentColor, true},
        {1499, 34, "Chapter 35", "99/100", "level_current", m->levelCurrentColor, true},
        {1500, 34, "Chapter 35", "100/100", "level_finished", m->levelFinishedColor, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + std::string(" at ") + std::to_string(c.counter));
        OpenMapAt(c.counter);
        // Opening centres on the current chapter, which need not be the one to tap. Snapping to
        // the wanted chapter and running a frame brings its milestone into view first.
        m->Snap(c.chapter);
        game.Frames(1);
        game.Tap("Screens/Map/Path/Content/Milestone" + std::to_string(c.chapter + 1), 15);
        ASSERT_TRUE(game.Shown("Screens/Map/Popup"));
        EXPECT_FALSE(m->pathCanvas->blocksRaycasts) << "the map under the popup takes no touch";
        EXPECT_EQ(game.TextOf("Screens/Map/Popup/Card/Title"), c.title);
        EXPECT_EQ(game.TextOf("Screens/Map/Popup/Card/Name"),
                  Language::Get("career_level_" +
                                std::to_string(CareerMap::SectionOfChapter(c.chapter))));
        EXPECT_EQ(game.TextOf("Screens/Map/Popup/Card/Progress"), c.progress);
        EXPECT_EQ(game.TextOf("Screens/Map/Popup/Card/Detail"), Language::Get(c.detailKey));
        EXPECT_EQ(game.Find("Screens/Map/Popup/Card/Progress")->GetComponent<Text>()->color,
                  c.color);
        EXPECT_EQ(game.Shown("Screens/Map/Popup/Card/PlayButtons"), c.playable);
        EXPECT_EQ(game.Shown("Screens/Map/Popup/Card/CloseButtons"), !c.playable);
        game.Tap("Screens/Map/Popup/Card/Close", 15);
        EXPECT_FALSE(game.Shown("Screens/Map/Popup"));
        EXPECT_TRUE(m->pathCanvas->blocksRaycasts);
        BackToMenu();
    }
    // The current chapter's play button opens its level.
    OpenMapAt(4);
    game.Tap("Screens/Map/Path/Content/Milestone2", 15);
    game.Tap("Screens/Map/Popup/Card/PlayButtons/Play", 0);
    ASSERT_TRUE(game.WaitUntil(
        [this] { return game.Shown("Screens/Level") && !game.Shown("Clouds"); }, 120));
    EXPECT_EQ(game.TextOf("Screens/Level/HeadingBar/Heading"), "Level 5");
}

TEST_F(CareerMapScreen, AChapterEndPlaysTheUnlockStepByStepAndLeadsBackIntoTheNextLevel) {
    Profile::setPass(3);
    Profile::setCareer_level_real_en(34);  // level 35 closes chapter 8
    ASSERT_TRUE(game.OpenLevel());
    if (game.Shown("RateUsPopup")) game.Tap("RateUsPopup/Card/Later");  // asked beyond level 25
    game.Tap("Screens/Level/Bottom/Pass", 0);
    // The value is the one-based number of the finished chapter, which is also the zero-based
    // index of the one now current. It is checked before the later wait for 0, which would
    // otherwise succeed even if no unlock had been announced.
    EXPECT_EQ(RunCounters::Current().careerMilestoneReached, 8);
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Screens/Map"); }, 60));
    // Set up with the counter that counts the solve: chapter 9 current, both in their old looks.
    CareerMap* m = map();
    EXPECT_EQ(m->currentLevel, 35);
    EXPECT_EQ(milestone(7)->state, State::Finished);
    EXPECT_EQ(Look(7), State::Current);
    EXPECT_EQ(milestone(8)->state, State::Current);
    EXPECT_EQ(Look(8), State::Locked);
    EXPECT_LT(MarkToMilestone(7), 1) << "the marker starts on the finished chapter";
    EXPECT_NEAR(m->contentScroll->normalizedPosition().y,
                CareerTables::careerPathScrollYPositions()[7], 0.001);
    EXPECT_TRUE(game.Shown("Screens/Map/InputBlock")) << "no touch while the unlock plays";
    // Kept as the starting point, to prove further down that the view has moved.
    float scrolled = m->scrollRect->transform().anchoredPosition().y;

    // Frames are counted at 60 a second, so 114 make 1.9 s and the 12 after the tap bring it to
    // 126, or 2.1 s. The two checks thus bracket the marker's start at two seconds.
    game.Frames(114);  // 1.9 s
    EXPECT_LT(MarkToMilestone(7), 1) << "still for two seconds";
    EXPECT_EQ(Look(7), State::Current);
    game.Tap("Screens/Map/HeadingBar/Back", 0);  // a finger cannot leave now
    game.Frames(12);                             // 2.1 s
    EXPECT_GT(MarkToMilestone(7), 1) << "on its way";
    EXPECT_TRUE(m->snapFollowing) << "from chapter 3 on the view follows the marker";
    game.Frames(20);
    EXPECT_EQ(Look(7), State::Finished) << "the finished chapter has switched";
    EXPECT_NE(m->scrollRect->transform().anchoredPosition().y, scrolled)
        << "the view moves with the marker";
    // The two pictures switch at different moments: the finished chapter's while the marker is
    // under way, the new chapter's only once it has arrived.
    EXPECT_EQ(Look(8), State::Locked);
    EXPECT_TRUE(game.Shown("Screens/Map"));

    ASSERT_TRUE(
        game.WaitUntil([] { return RunCounters::Current().careerMilestoneReached == 0; }, 300))
        << "the marker arrives";
    EXPECT_LE(MarkToMilestone(8), 3);
    EXPECT_FALSE(m->snapFollowing);
    game.Frames(24);  // 0.4 s: the new chapter has switched, the map waits on
    EXPECT_EQ(Look(8), State::Current);
    EXPECT_FALSE(game.Shown("Clouds"));
    // Counted from the arrival, 24 + 40 = 64 frames is 1.07 s, just short of the 1.12 s at which
    // the map leaves; five more make 69, or 1.15 s.
    game.Frames(40);  // 1.07 s: the switch (0.62 s) played out, the map still waits a moment
    EXPECT_FALSE(game.Shown("Clouds"));
    game.Frames(5);  // past 1.12 s: the map leads back by itself
    EXPECT_TRUE(game.Shown("Clouds"));
    ASSERT_TRUE(game.WaitUntil(
        [this] { return game.Shown("Screens/Level") && !game.Shown("Clouds"); }, 120));
    EXPECT_EQ(game.TextOf("Screens/Level/HeadingBar/Heading"), "Level 36");
    EXPECT_FALSE(m->Unlocking());
    // Reads the block's own flag, whatever its parents are showing, because a block left active
    // would stop touches the next time the map opens.
    EXPECT_FALSE(game.Find("Screens/Map/InputBlock")->activeSelf());
    // Three passes less the one that solved the level leaves 2.
    EXPECT_EQ(Profile::pass(), 2) << "nothing else was pressed";
}

// With the clouds gone there is no delay between the tap and the map, so the solve must be counted
// before the map sets itself up. The map is therefore expected right after the tap, without a
// wait.
TEST_F(CareerMapScreen, WithoutATransitionTheMapStillComesUpAfterTheCounterCountsTheSolve) {
    Profile::setPass(3);
    Profile::setCareer_level_real_en(2);
    ASSERT_TRUE(game.OpenLevel());
    game.scene().Destroy(game.Find("Clouds"));  // screens change at once
    game.Frames(1);
    game.Tap("Screens/Level/Bottom/Pass", 0);
    ASSERT_TRUE(game.Shown("Screens/Map"));
    EXPECT_EQ(map()->currentLevel, 3);
    // This returns a zero-based chapter, whereas currentLevel above holds the counter: counter 3
    // gives chapter 1.
    EXPECT_EQ(map()->GetCurrentLevel(), 1) << "the chapter the solve opened";
    EXPECT_EQ(Look(0), State::Current) << "the unlock starts from the finished chapter";
}

TEST(CareerMapPlay, TheBuiltInPlayerPassesTheFirstChapterEndThroughTheMapInBothLanguages) {
    for (const char* language : {"en", "tr"}) {
        // Declared inside the loop, so each language gets its own launch and the previous game is
        // gone before the next begins.
        GameLaunch game(language);
        game.Tap("Screens/Tutorial/Skip");
        // Each language has its own counter. Two solved levels put the player one solve away from
        // the first chapter end, so a single level is enough to go through the map and reach
        // counter 3.
        if (std::string(language) == "en") Profile::setCareer_level_real_en(2);
        else Profile::setCareer_level_real_tr(2);
        AutoPlayer* player = GameScene::AttachAutoPlayer(game.scene(), 1);
        ASSERT_TRUE(player);
        // The wait's result is not used here; the expectation after it reports a timeout together
        // with the language.
        game.WaitUntil([player] { return player->tally.finished; }, 60 * 60);
        EXPECT_TRUE(player->tally.finished) << language;
        EXPECT_FALSE(player->tally.failed) << language << ": " << player->tally.failure;
        EXPECT_EQ(player->tally.chapterEnds, 1) << language;
        EXPECT_EQ(CareerArithmetic::Counter(), 3) << language;
        EXPECT_TRUE(game.Shown("Screens/Level")) << language << ": back in the game";
        EXPECT_EQ(game.TextOf("Screens/Level/HeadingBar/Heading"), Language::Get("level") + " 4")
            << language;
    }
}

}  // namespace hh::test
