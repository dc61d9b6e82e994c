/*
 * Pins down when the game may ask for a rating. The first two tests feed hand-made State values
 * and days to Due and AfterRequest, so no stored data is involved. The last runs the same rules
 * through a fresh Profile, where LevelsSolved, DueNow, NoteRequestShown and Stored have to agree.
 */
#include <gtest/gtest.h>

#include "game/app/RatingSchedule.h"
#include "game/state/Profile.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

using State = RatingSchedule::State;
constexpr int monday = 20270104, tuesday = 20270105;

// The state left by a request made at solvedThen levels: Asked(1, 26, monday) puts the next
// threshold at 56, so 55 solved is too few and 56 is enough.
State Asked(int requests, int solvedThen, int day) {
    return {false, requests, solvedThen + 30, day};
}

}  // namespace

TEST(RatingScheduleTest, DueOnlyPastItsLevelOnAnotherDayBeforeThreeRequestsAndARating) {
    struct Case {
        const char* what;
        State state;
        int solved, today;
        bool due;
    } cases[] = {
        {"25 solved: not yet", {}, 25, monday, false},
        {"26 solved: the first", {}, 26, monday, true},
        {"rated: never", {true, 0, 26, 0}, 200, monday, false},
        {"after one, 29 levels on", Asked(1, 26, monday), 55, tuesday, false},
        {"after one, 30 levels on, another day", Asked(1, 26, monday), 56, tuesday, true},
        {"after one, 30 levels on, the same day", Asked(1, 26, monday), 56, monday, false},
        {"after two, far on", Asked(2, 56, monday), 900, tuesday, true},
        {"after three: never", Asked(3, 86, monday), 900, tuesday, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RatingSchedule::Due(c.state, c.solved, c.today), c.due) << c.what;
}

TEST(RatingScheduleTest, ARequestMovesTheNextThirtyLevelsOnAndRemembersTheDay) {
    // The thirty levels count from the levels solved at the request, not from the first threshold
    // of 26: 27 + 30 = 57.
    State after = RatingSchedule::AfterRequest({}, 27, monday);
    EXPECT_EQ(after.requests, 1);
    EXPECT_EQ(after.nextAtSolved, 57);
    EXPECT_EQ(after.lastDay, monday);
    EXPECT_FALSE(after.rated);
}

TEST(RatingScheduleTest, TheProfileKeepsTheScheduleAndCountsBothLanguages) {
    FreshProfile profile;
    EXPECT_FALSE(RatingSchedule::DueNow()) << "a new player";
    // Neither language reaches 26 alone; only the sum 20 + 6 makes the request due.
    Profile::setCareer_level_real_en(20);
    Profile::setCareer_level_real_tr(6);
    EXPECT_EQ(RatingSchedule::LevelsSolved(), 26);
    ASSERT_TRUE(RatingSchedule::DueNow());
    RatingSchedule::NoteRequestShown();
    State kept = RatingSchedule::Stored();
    EXPECT_EQ(kept.requests, 1);
    EXPECT_EQ(kept.nextAtSolved, 56);
    EXPECT_EQ(kept.lastDay, RatingSchedule::Today());
    EXPECT_FALSE(RatingSchedule::DueNow());
    Profile::setRate_us_clicked(1);
    EXPECT_TRUE(RatingSchedule::Stored().rated);
}

}  // namespace hh::test
