#pragma once
// The daily puzzle's rules of reward, apart from where they are kept: a streak counts
// the days in a row with a solved daily, its reward grows to the seventh day, and a
// missed day starts it again. The days of the last 30 may be played again for half the
// first day's reward and no streak. Only the day after the last rewarded one extends
// the streak, and nothing is given while the clock reads a day before the latest one the
// daily has seen, so a clock set backwards or forwards never pays a day twice or brings
// a lost streak back.
#include "game/content/CalendarDate.h"

namespace hh {

/// What the profile keeps of the streak (days as YYYYMMDD, 0 for none yet).
struct DailyStanding {
    int lastRewarded = 0;  // the last day whose daily extended or started the streak
    int streak = 0;        // days in a row up to lastRewarded
    int latestSeen = 0;    // the latest day the daily has been opened or solved on
    friend bool operator==(const DailyStanding&, const DailyStanding&) = default;
};

/// What the calendar lets the player do with a day.
enum class DailyPlay { Today, Replay, Locked };

/// What solving a day's puzzle gave, and the standing after it.
struct DailyOutcome {
    enum class Kind { Streak, Replay, Nothing } kind = Kind::Nothing;
    int diamonds = 0;
    int streak = 0;           // the streak after it, as the level-complete moment shows it
    bool markSolved = false;  // the day shows solved in the calendar from now on
    DailyStanding after;
};

class DailyStreak {
public:
    static constexpr int kReplayDays = 30;      // the days before today that may be played again
    static constexpr int kGrowingDays = 7;      // the reward grows up to this day of a streak
    static constexpr int kDiamondsPerDay = 20;  // day n of a streak gives n times this

    /// The reward of the streak's day `streak` (1 to 7 and on).
    static int StreakReward(int streak);
    /// A day played again: half the first day's reward.
    static int ReplayReward() { return StreakReward(1) / 2; }

    /// Today is played, the last 30 days may be played again, the rest is locked.
    static DailyPlay PlayOf(const CalendarDate& day, const CalendarDate& today);
    /// The streak as it stands on `today`: kept while its last day is today or yesterday
    /// (or the clock reads a day before it) and no later day has been seen, else 0.
    static int Current(const DailyStanding& standing, const CalendarDate& today);
    /// The standing once the daily has been opened on `today` (the latest day only grows).
    static DailyStanding Seen(DailyStanding standing, const CalendarDate& today);
    /// Solving the puzzle of `day` on `today`; `alreadySolved` when that day's was solved.
    static DailyOutcome Solve(const DailyStanding& before, const CalendarDate& day,
                              const CalendarDate& today, bool alreadySolved);
};

}  // namespace hh
