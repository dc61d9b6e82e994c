#include "game/state/DailyStreak.h"

#include <algorithm>

namespace hh {

namespace {
/// The day a stored YYYYMMDD names; nothing for 0 or a number that names no day.
std::optional<CalendarDate> DayOf(int compact) {
    if (compact <= 0) return std::nullopt;
    CalendarDate d{compact / 10000, compact / 100 % 100, compact % 100};
    if (d.month < 1 || d.day < 1 || d.day > CalendarDate::DaysInMonth(d.year, d.month))
        return std::nullopt;
    return d;
}
}  // namespace

int DailyStreak::StreakReward(int streak) {
    return kDiamondsPerDay * std::clamp(streak, 1, kGrowingDays);
}

DailyPlay DailyStreak::PlayOf(const CalendarDate& day, const CalendarDate& today) {
    int64_t back = today.DayNumber() - day.DayNumber();
    if (back == 0) return DailyPlay::Today;
    if (back > 0 && back <= kReplayDays) return DailyPlay::Replay;
    return DailyPlay::Locked;
}

int DailyStreak::Current(const DailyStanding& standing, const CalendarDate& today) {
    auto last = DayOf(standing.lastRewarded);
    if (!last) return 0;
    // Lost once a day past the one that would extend it has been seen, whatever the
    // clock reads now.
    auto seen = DayOf(standing.latestSeen);
    if (seen && seen->DayNumber() - last->DayNumber() > 1) return 0;
    return today.DayNumber() - last->DayNumber() <= 1 ? standing.streak : 0;
}

DailyStanding DailyStreak::Seen(DailyStanding standing, const CalendarDate& today) {
    standing.latestSeen = std::max(standing.latestSeen, today.Compact());
    return standing;
}

DailyOutcome DailyStreak::Solve(const DailyStanding& before, const CalendarDate& day,
                                const CalendarDate& today, bool alreadySolved) {
    DailyOutcome out;
    out.after = Seen(before, today);
    out.streak = Current(before, today);
    DailyPlay play = PlayOf(day, today);
    if (play == DailyPlay::Locked || alreadySolved) return out;
    out.markSolved = true;
    // The clock reads a day before one the daily has seen: it was set back, and nothing
    // is paid until it reaches that day again.
    if (today.Compact() < before.latestSeen) return out;
    if (play == DailyPlay::Replay) {
        out.kind = DailyOutcome::Kind::Replay;
        out.diamonds = ReplayReward();
        return out;
    }
    auto last = DayOf(before.lastRewarded);
    int64_t since = last ? today.DayNumber() - last->DayNumber() : 2;
    if (since <= 0) return out;  // this day, or one before it, was rewarded already
    int streak = since == 1 ? std::max(before.streak, 0) + 1 : 1;
    out.kind = DailyOutcome::Kind::Streak;
    out.diamonds = StreakReward(streak);
    out.streak = streak;
    out.after.lastRewarded = today.Compact();
    out.after.streak = streak;
    return out;
}

}  // namespace hh
