/*
 * Tests the daily streak rules as plain functions of dates and a standing, with no storage behind
 * them. Solve takes the standing before, the day played, today and whether the day was solved
 * already, and returns an outcome with the reward, the streak to show and the standing after.
 * Current, Seen and PlayOf answer the smaller questions: what streak stands today, what the latest
 * day seen becomes, and whether a day can be played. The latest day seen is what guards against a
 * clock that was set back.
 */
#include <gtest/gtest.h>

#include "game/state/DailyStreak.h"

namespace hh::test {

namespace {
// Dereferences the result directly, so a text that is not a date must not be passed in.
CalendarDate Day(const char* text) { return *CalendarDate::Parse(text); }
}  // namespace

TEST(DailyStreak, TheClockTableGivesEachDayOnceAndNeverBringsALostStreakBack) {
    using Kind = DailyOutcome::Kind;
    // Both standings list the last rewarded day, the streak and the latest day seen, as compact
    // numbers with 0 for none.
    struct Case {
        const char* what;
        DailyStanding before;
        const char *day, *today;
        bool alreadySolved;
        Kind kind;
        // A streak day pays 20 diamonds times the streak, counted up to 7: a streak of 2 pays 40,
        // 5 pays 100, and 10 pays 140 as 7 does. A replay pays 10. This streak is the one that
        // stands today and can differ from the stored one: with 5 stored, a last reward on January
        // 5 and January 7 already seen, it is 0 while the standing after keeps its 5.
        int diamonds, streak;
        DailyStanding after;
    };
    // clang-format off
    const Case cases[] = {
        {"the first daily ever starts the streak",
         {0, 0, 0}, "2027-01-05", "2027-01-05", false,
         Kind::Streak, 20, 1, {20270105, 1, 20270105}},
        {"the next day extends it",
         {20270105, 1, 20270105}, "2027-01-06", "2027-01-06", false,
         Kind::Streak, 40, 2, {20270106, 2, 20270106}},
        {"across the year's end",
         {20271231, 4, 20271231}, "2028-01-01", "2028-01-01", false,
         Kind::Streak, 100, 5, {20280101, 5, 20280101}},
        {"the reward grows no more after the seventh day",
         {20270110, 9, 20270110}, "2027-01-11", "2027-01-11", false,
         Kind::Streak, 140, 10, {20270111, 10, 20270111}},
        {"a missed day starts it again",
         {20270105, 6, 20270105}, "2027-01-07", "2027-01-07", false,
         Kind::Streak, 20, 1, {20270107, 1, 20270107}},
        {"the same day twice gives nothing",
         {20270105, 3, 20270105}, "2027-01-05", "2027-01-05", true,
         Kind::Nothing, 0, 3, {20270105, 3, 20270105}},
        {"the other language's daily of a rewarded day gives nothing",
         {20270105, 3, 20270105}, "2027-01-05", "2027-01-05", false,
         Kind::Nothing, 0, 3, {20270105, 3, 20270105}},
        {"a clock set back before the last rewarded day gives nothing",
         {20270110, 3, 20270110}, "2027-01-08", "2027-01-08", false,
         Kind::Nothing, 0, 3, {20270110, 3, 20270110}},
        {"a clock set back to the day after the last reward, once a later day was seen, "
         "brings no lost streak back",
         {20270105, 5, 20270107}, "2027-01-06", "2027-01-06", false,
         Kind::Nothing, 0, 0, {20270105, 5, 20270107}},
        {"a clock set forward pays that day once and no day before it after",
         {20270120, 1, 20270120}, "2027-01-06", "2027-01-06", false,
         Kind::Nothing, 0, 1, {20270120, 1, 20270120}},
        {"a day of the last 30 played again: half the first day's reward, the streak kept",
         {20270105, 4, 20270105}, "2026-12-20", "2027-01-05", false,
         Kind::Replay, 10, 4, {20270105, 4, 20270105}},
        {"a replayed day solved before gives nothing",
         {20270105, 4, 20270105}, "2027-01-01", "2027-01-05", true,
         Kind::Nothing, 0, 4, {20270105, 4, 20270105}},
        {"a day 31 days back is locked",
         {20270105, 4, 20270105}, "2026-12-05", "2027-01-05", false,
         Kind::Nothing, 0, 4, {20270105, 4, 20270105}},
        {"tomorrow is locked",
         {20270105, 4, 20270105}, "2027-01-06", "2027-01-05", false,
         Kind::Nothing, 0, 4, {20270105, 4, 20270105}},
        {"a replay while the clock is set back gives nothing",
         {20270105, 4, 20270110}, "2027-01-01", "2027-01-06", false,
         Kind::Nothing, 0, 0, {20270105, 4, 20270110}},
        {"a forged day in the profile starts the streak afresh",
         {20279999, 50, 0}, "2027-01-05", "2027-01-05", false,
         Kind::Streak, 20, 1, {20270105, 1, 20270105}},
    };
    // clang-format on
    for (const Case& c : cases) {
        DailyOutcome out = DailyStreak::Solve(c.before, Day(c.day), Day(c.today), c.alreadySolved);
        EXPECT_EQ(out.kind, c.kind) << c.what;
        EXPECT_EQ(out.diamonds, c.diamonds) << c.what;
        EXPECT_EQ(out.streak, c.streak) << c.what;
        EXPECT_EQ(out.after, c.after) << c.what;
        bool playable = DailyStreak::PlayOf(Day(c.day), Day(c.today)) != DailyPlay::Locked;
        // The mark does not depend on a payment. The other language's daily pays nothing on a
        // rewarded day and is still marked; a locked day or one already solved is not.
        EXPECT_EQ(out.markSolved, playable && !c.alreadySolved) << c.what;
    }
}

TEST(DailyStreak, AStreakStandsThroughTheDayAfterItsLastAndIsGoneTheDayAfterThat) {
    DailyStanding standing{20270105, 4, 20270105};
    EXPECT_EQ(DailyStreak::Current(standing, Day("2027-01-05")), 4);
    EXPECT_EQ(DailyStreak::Current(standing, Day("2027-01-06")), 4) << "still to be extended";
    // Two days after the last reward a whole day has been missed, so the streak reads 0 although
    // the standing still stores 4.
    EXPECT_EQ(DailyStreak::Current(standing, Day("2027-01-07")), 0);
    EXPECT_EQ(DailyStreak::Current(DailyStanding{}, Day("2027-01-07")), 0);
    // The later of the clock and the latest day seen decides: January 7 was seen, two days after
    // the reward, so reading January 6 again does not help.
    EXPECT_EQ(DailyStreak::Current({20270105, 4, 20270107}, Day("2027-01-06")), 0)
        << "lost once the day after next was seen, though the clock now reads the next day";
    // Seen moves the latest day forward to January 9 and ignores January 1, as it takes the larger
    // of the two.
    EXPECT_EQ(DailyStreak::Seen(standing, Day("2027-01-09")).latestSeen, 20270109);
    EXPECT_EQ(DailyStreak::Seen(standing, Day("2027-01-01")).latestSeen, 20270105)
        << "a clock set back does not lower the latest day seen";
}

TEST(DailyStreak, TheCalendarPlaysTodayAndTheThirtyDaysBeforeIt) {
    const CalendarDate today = Day("2027-03-01");
    struct Case {
        const char* day;
        DailyPlay play;
    };
    // February 2027 has 28 days, so thirty days before March 1 is January 30, the oldest day still
    // open, and January 29 is locked. The date a year later shares day and month with today and is
    // locked too, so the year has to be compared as well.
    const Case cases[] = {
        {"2027-03-01", DailyPlay::Today},  {"2027-02-28", DailyPlay::Replay},
        {"2027-01-30", DailyPlay::Replay}, {"2027-01-29", DailyPlay::Locked},
        {"2027-03-02", DailyPlay::Locked}, {"2028-03-01", DailyPlay::Locked},
    };
    for (const Case& c : cases) EXPECT_EQ(DailyStreak::PlayOf(Day(c.day), today), c.play) << c.day;
}

}  // namespace hh::test
