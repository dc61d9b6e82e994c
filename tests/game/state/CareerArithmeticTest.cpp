/*
 * Pins down the arithmetic that turns a career position into a section, a chapter, a milestone and
 * a spacing between interstitials. Sections are asked by level number, which starts at 1, and
 * chapters by index, which starts at 0, so the offsets in the calls matter. The section and
 * chapter results are also held against CareerTables, so a change to a table shows up here. The
 * spacing tests first set a schedule through RemoteConfig, which writes two parallel lists in
 * RunCounters that InterstitialSpacing then reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/services/RemoteConfig.h"
#include "game/state/CareerArithmetic.h"
#include "game/state/CareerTables.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

TEST(CareerArithmetic, SectionsOfLevelNumbers) {
    struct Case {
        int level, section;
    };
    // A section includes its last level: 10 is still in section 0 and 11 opens section 1. Numbers
    // below 1 fall into the first section and those above 1500 stay in the last.
    const Case cases[] = {{-5, 0},  {0, 0},    {1, 0},    {10, 0},   {11, 1},   {25, 1},   {26, 2},
                          {50, 2},  {51, 3},   {150, 3},  {151, 4},  {300, 4},  {301, 5},  {600, 5},
                          {601, 6}, {1000, 6}, {1001, 7}, {1500, 7}, {1501, 7}, {99999, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(CareerArithmetic::SectionOfLevel(c.level), c.section) << "level " << c.level;
    // Every section ends where the table of section ends says.
    for (size_t s = 0; s < CareerTables::careerPathEdges.size(); ++s)
        EXPECT_EQ(CareerArithmetic::SectionOfLevel(CareerTables::careerPathEdges[s]), int(s));
}

TEST(CareerArithmetic, ChaptersOfLevelIndices) {
    struct Case {
        int index, chapter;
    };
    // Chapter ends are exclusive for indices: the first chapter ends at 3, so index 2 is in
    // chapter 0 and index 3 in chapter 1. Out of range, the result is held at 0 or 34.
    const Case cases[] = {{-1, 0},    {0, 0},     {2, 0},     {3, 1},     {5, 1},
                          {6, 2},     {9, 2},     {10, 3},    {1299, 32}, {1300, 33},
                          {1399, 33}, {1400, 34}, {1499, 34}, {1500, 34}, {5000, 34}};
    for (const Case& c : cases)
        EXPECT_EQ(CareerArithmetic::ChapterOfIndex(c.index), c.chapter) << "index " << c.index;
    // Chapter sizes are the differences of the chapter ends, and they cover 1500 levels.
    int previous = 0;
    for (size_t k = 0; k < CareerTables::careerPathChapters.size(); ++k) {
        EXPECT_EQ(CareerTables::careerPathChapters[k] - previous,
                  CareerTables::careerPathChapterMaxes[k])
            << "chapter " << k;
        // The end of one chapter is the first index of the next, so previous must already belong
        // to chapter k.
        EXPECT_EQ(CareerArithmetic::ChapterOfIndex(previous), int(k));
        previous = CareerTables::careerPathChapters[k];
    }
    EXPECT_EQ(previous, 1500);
}

TEST(CareerArithmetic, ChapterEndsAndTheMilestoneTheyOpen) {
    struct Case {
        int solvedIndex;
        bool chapterEnd;
        int milestone, nextSection;
    };
    // Solving index 9 makes ten levels solved, which ends a chapter. The next level is number 11,
    // in section 1, and index 11 lies in chapter 3.
    const Case cases[] = {{2, true, 1, 0}, {3, false, 1, 0}, {9, true, 3, 1}, {1499, true, 34, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(CareerArithmetic::IsChapterEnd(c.solvedIndex + 1), c.chapterEnd) << c.solvedIndex;
        EXPECT_EQ(CareerArithmetic::ChapterOfIndex(c.solvedIndex + 2), c.milestone)
            << c.solvedIndex;
        EXPECT_EQ(CareerArithmetic::SectionOfLevel(c.solvedIndex + 2), c.nextSection)
            << c.solvedIndex;
        // A result of 0 means that no chapter was opened; chapter 0 is open from the start and so
        // needs no value of its own.
        EXPECT_EQ(CareerArithmetic::ChapterOpenedBySolving(c.solvedIndex),
                  c.chapterEnd ? c.milestone : 0)
            << c.solvedIndex;
    }
    EXPECT_TRUE(CareerArithmetic::IsHiddenLevel(25));
    EXPECT_TRUE(CareerArithmetic::IsHiddenLevel(1500));
    EXPECT_FALSE(CareerArithmetic::IsHiddenLevel(24));
    EXPECT_EQ(CareerTables::hiddenLevels.size(), 40u);
}

TEST(CareerArithmetic, TheCounterOfTheLanguageInEffect) {
    FreshProfile profile;
    Profile::setCareer_level_real_en(7);
    Profile::setCareer_level_real_tr(42);
    RunCounters::Current().languageInEffect = "en";
    EXPECT_EQ(CareerArithmetic::Counter(), 7);
    RunCounters::Current().languageInEffect = "tr";
    EXPECT_EQ(CareerArithmetic::Counter(), 42);
    // A language without a career counter reads as 0 and does not fall back to that of another
    // language.
    RunCounters::Current().languageInEffect = "de";
    EXPECT_EQ(CareerArithmetic::Counter(), 0);
}

class InterstitialSchedule : public ::testing::Test {
protected:
    FreshProfile profile;
};

TEST_F(InterstitialSchedule, SpacingAroundTheEdgesOfTheSchedule) {
    struct Case {
        const char* schedule;
        int level, spacing;
    };
    // A spacing holds for levels past its edge: with edges 0 and 10, level 10 still gets 3 and
    // level 11 gets 4. Below the first edge the first spacing applies, and without a schedule it
    // is 10. Fractions round half to even, so 2.5 becomes 2 and 3.5 becomes 4; ApplyRemote, by
    // contrast, refuses a fraction.
    const Case cases[] = {{"", 0, 10},
                          {"", 700, 10},
                          {R"({"0": 3, "10": 4})", 10, 3},
                          {R"({"0": 3, "10": 4})", 11, 4},
                          {R"({"0": 3, "10": 4})", 5000, 4},
                          {R"({"5": 2, "20": 3})", 2, 3},
                          {R"({"0": 6})", -3, 6},
                          {R"({"0": 6})", 900, 6},
                          {R"({"0": 2.5, "9": 3.5})", 1, 2},
                          {R"({"0": 2.5, "9": 3.5})", 10, 4}};
    for (const Case& c : cases) {
        // The lists are emptied for each case, because the setter leaves them alone when it cannot
        // read a text and the schedule of the case before would then answer.
        RunCounters::Current().adCareerLevels.clear();
        RunCounters::Current().adCareerPerLevels.clear();
        RemoteConfig::setRcInterstitialCareerLevelRaw(c.schedule);
        EXPECT_EQ(CareerArithmetic::InterstitialSpacing(c.level), c.spacing)
            << c.schedule << " at " << c.level;
    }
}

TEST_F(InterstitialSchedule, TheOrderOfTheTextIsKept) {
    RemoteConfig::setRcInterstitialCareerLevelRaw(R"({"300": 5, "0": 3, "50": 4})");
    // The lists are matched by index, so level 300 goes with 5, 0 with 3 and 50 with 4. Sorting
    // one without the other would break the pairs.
    EXPECT_EQ(RunCounters::Current().adCareerLevels, (std::vector<int>{300, 0, 50}));
    EXPECT_EQ(RunCounters::Current().adCareerPerLevels, (std::vector<int>{5, 3, 4}));
    EXPECT_EQ(RemoteConfig::rcInterstitialCareerLevelRaw(), R"({"300": 5, "0": 3, "50": 4})");
}

TEST_F(InterstitialSchedule, AMalformedScheduleKeepsTheOneBefore) {
    RemoteConfig::setRcInterstitialCareerLevelRaw(R"({"0": 3, "50": 4})");
    // The last text holds a complete object followed by a stray letter, so reading has to reach
    // the end of the text before anything is stored.
    for (const char* bad : {"[1, 2]", "{\"0\": 3,", R"({"ten": 3})", R"({"0": "3"})",
                            R"({"1.5": 3})", "null", R"({"0": 1e99})", R"({"0": 3} x)"}) {
        RemoteConfig::setRcInterstitialCareerLevelRaw(bad);
        EXPECT_EQ(RunCounters::Current().adCareerLevels, (std::vector<int>{0, 50})) << bad;
        EXPECT_EQ(RunCounters::Current().adCareerPerLevels, (std::vector<int>{3, 4})) << bad;
        // Level 60 lies past the edge at 50, so 4 shows that the old schedule is still the one in
        // use.
        EXPECT_EQ(CareerArithmetic::InterstitialSpacing(60), 4) << bad;
    }
}

}  // namespace

}  // namespace hh::test
