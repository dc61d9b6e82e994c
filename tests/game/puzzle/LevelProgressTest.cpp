/*
 * Checks that a level's progress survives the trip through its text form and through the stored
 * preferences, where each language has its own key. Damaged text, or progress of another level,
 * must load as an empty start and not as an error.
 */
#include <gtest/gtest.h>

#include "game/puzzle/LevelProgress.h"
#include "game/state/SecuredPrefs.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

TEST(LevelProgress, ReadsBackWhatItWritesAndNothingElse) {
    LevelProgress p{41, 1, {7, 9}, {{8, "2_3"}, {9, "5_1"}}};
    EXPECT_EQ(p.Serialize(), "41;1;7,9;8/2_3,9/5_1");
    EXPECT_EQ(LevelProgress::Parse(p.Serialize()), p);
    // Empty lists still keep their separators: the text has four fields in every case, and three
    // or five are refused below.
    EXPECT_EQ(LevelProgress::Parse("0;0;;"), (LevelProgress{0, 0, {}, {}}));
    for (const char* bad : {"", "41;1;7,9", "41;1;7,9;8/2_3;x", "-1;0;;", "41;x;;", "41;0;7,,9;",
                            "41;0;;8", "41;0;;8/23", "41;0;;8/2_a", "99999999999;0;;"})
        EXPECT_FALSE(LevelProgress::Parse(bad)) << bad;
}

TEST(LevelProgress, EachLanguageKeepsItsOwnAndAnotherLevelStartsAfresh) {
    FreshProfile profile;
    LevelProgress{5, 1, {3}, {}}.Save("en");
    LevelProgress{9, 0, {}, {{2, "1_1"}}}.Save("tr");
    EXPECT_EQ(LevelProgress::Load("en", 5), (LevelProgress{5, 1, {3}, {}}));
    EXPECT_EQ(LevelProgress::Load("tr", 9), (LevelProgress{9, 0, {}, {{2, "1_1"}}}));
    EXPECT_TRUE(LevelProgress::Load("en", 6).empty()) << "kept for another level";
    // An empty result still carries the level that was asked for, so empty() does not look at the
    // level number.
    EXPECT_EQ(LevelProgress::Load("en", 6).level, 6);
    SecuredPrefs::SetString(LevelProgress::KeyFor("en"), "5;1;3");  // damaged
    EXPECT_TRUE(LevelProgress::Load("en", 5).empty());
    LevelProgress::Clear("tr");
    EXPECT_TRUE(LevelProgress::Load("tr", 9).empty());
}

}  // namespace hh::test
