/*
 * Checks that the clock's formatting helpers give ISO weeks, days and timestamps in UTC, and that
 * a clock built with an offset reports a shifted time. Expected values are fixed texts, except for
 * the offset, which is compared with the system clock.
 */
#include <gtest/gtest.h>

#include "src/Clock.h"

using namespace hhs;
using namespace std::chrono;

namespace {
Clock::TimePoint At(int y, unsigned m, unsigned d, int hour = 12) {
    return sys_days{year{y} / month{m} / day{d}} + hours{hour};
}
}  // namespace

TEST(ClockTest, IsoWeeksAtTheTurnsOfTheYear) {
    // An ISO week runs from Monday to Sunday and belongs to the year that holds its Thursday. The
    // last two cases sit an hour apart across such a boundary.
    struct Case {
        Clock::TimePoint at;
        const char* week;
    } cases[] = {
        {At(2027, 1, 4), "2027-W01"},    // a Monday
        {At(2027, 1, 3), "2026-W53"},    // the Sunday before belongs to the last week of 2026
        {At(2024, 12, 30), "2025-W01"},  // a Monday of December in the next year's first week
        {At(2021, 1, 3), "2020-W53"},     {At(2027, 1, 10, 23), "2027-W01"},
        {At(2027, 1, 11, 0), "2027-W02"},
    };
    for (const Case& c : cases) EXPECT_EQ(Clock::IsoWeek(c.at), c.week) << Clock::Day(c.at);
}

TEST(ClockTest, TimestampsAndDaysAreUtc) {
    auto at = At(2027, 1, 5, 1) + minutes{2} + seconds{3} + microseconds{456789};
    EXPECT_EQ(Clock::Timestamp(at), "2027-01-05T01:02:03.456789Z");
    EXPECT_EQ(Clock::Day(at), "2027-01-05");
}

TEST(ClockTest, AnOffsetMovesNow) {
    Clock week(hours{24 * 7});
    // The two clocks are read one after the other, so the difference may stray from 604800 seconds
    // by up to 5.
    EXPECT_NEAR(Clock::Seconds(week.Now()) - Clock::Seconds(system_clock::now()), 7 * 86400.0, 5.0);
}
