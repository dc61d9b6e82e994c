#pragma once
// Where the daily puzzle's streak and solved days are kept: the profile's secured store.
// Solving a day writes its mark, the streak and the diamonds it gives in one write, so a
// crash keeps all of it or none, and two copies of the game cannot both pay one day.
// The solved days are kept per language (each has its own puzzle), the streak once for
// the player; the marks of days too old to be played again are let go.
#include <set>
#include <string>

#include "game/content/CalendarDate.h"
#include "game/state/DailyStreak.h"

namespace hh {

class DailyRecord {
public:
    /// The streak as stored; a stored value that is no day or no count reads as none.
    static DailyStanding Standing();
    /// The days (YYYYMMDD) whose puzzle in `language` is solved, of those still kept.
    static std::set<int> SolvedDays(const std::string& language);
    static bool IsSolved(const std::string& language, const CalendarDate& day);
    /// The daily or its calendar was opened on `today`: the latest day seen only grows.
    static void NoteOpened(const CalendarDate& today);
    /// The puzzle of `day` in `language` solved on `today`: what it gave, written with the
    /// day's mark, the streak and the diamonds in one write.
    static DailyOutcome Solve(const std::string& language, const CalendarDate& day,
                              const CalendarDate& today);

    /// The marks kept: the days that may still be played again, and a little more.
    static constexpr int kKeptDays = DailyStreak::kReplayDays + 10;
};

}  // namespace hh
