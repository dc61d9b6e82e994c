/*
 * Translates between the text values of the secured store and the numbers DailyStreak reckons
 * with. Reading is lenient: text that names no real day or count becomes 0 or is skipped. Solve
 * takes the stored rows, lets DailyStreak decide, and hands back just the rows that differ plus
 * the diamonds, all inside one Profile update. NoteOpened moves the latest seen day alone.
 */
#include "game/state/DailyRecord.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

#include "game/state/Profile.h"
#include "game/state/SecuredPrefs.h"

namespace hh {

namespace {
constexpr const char* kLastRewarded = "dailyLastRewarded";
constexpr const char* kStreak = "dailyStreak";
constexpr const char* kLatestSeen = "dailyLatestSeen";
constexpr int kStreakMax = 1'000'000;

// Any language but "tr" shares the EN marks.
std::string SolvedKey(const std::string& language) {
    return language == "tr" ? "dailySolvedTR" : "dailySolvedEN";
}

std::optional<int> WholeNumber(const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text has to be the number: "12a", "" and a value too big for int all give nothing.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

/// A stored day (YYYYMMDD), or 0 for none or one that names no day.
int StoredDay(const std::optional<std::string>& stored) {
    auto n = stored ? WholeNumber(*stored) : std::nullopt;
    if (!n || *n <= 0) return 0;
    // 20240230 splits into 2024, 2 and 30, and February has no day 30, so it reads as 0.
    CalendarDate d{*n / 10000, *n / 100 % 100, *n % 100};
    bool real = d.year >= 1 && d.month >= 1 && d.day >= 1 &&
                d.day <= CalendarDate::DaysInMonth(d.year, d.month);
    return real ? *n : 0;
}

int StoredCount(const std::optional<std::string>& stored) {
    auto n = stored ? WholeNumber(*stored) : std::nullopt;
    // A negative count or one above kStreakMax reads as no streak.
    return n && *n >= 0 && *n <= kStreakMax ? *n : 0;
}

std::set<int> Days(const std::optional<std::string>& stored) {
    std::set<int> days;
    std::istringstream list(stored.value_or(""));
    // The set sorts the days and drops repeats; a bad entry is skipped and the rest still count.
    for (std::string entry; std::getline(list, entry, ',');)
        if (int day = StoredDay(entry)) days.insert(day);
    return days;
}

std::string Joined(const std::set<int>& days) {
    std::string out;
    for (int day : days) out += (out.empty() ? "" : ",") + std::to_string(day);
    return out;
}

DailyStanding StandingOf(const std::optional<std::string>& last,
                         const std::optional<std::string>& streak,
                         const std::optional<std::string>& seen) {
    return {StoredDay(last), StoredCount(streak), StoredDay(seen)};
}

/// The marks still worth keeping once `latestSeen` is the latest day seen.
std::set<int> Kept(std::set<int> days, int latestSeen) {
    if (latestSeen == 0) return days;
    CalendarDate seen{latestSeen / 10000, latestSeen / 100 % 100, latestSeen % 100};
    // YYYYMMDD numbers order as their dates do. With 20240310 seen, 40 days back is 20240130: that
    // mark stays and 20240129 goes.
    int oldest = seen.Plus(-DailyRecord::kKeptDays).Compact();
    std::erase_if(days, [&](int day) { return day < oldest; });
    return days;
}
}  // namespace

DailyStanding DailyRecord::Standing() {
    return StandingOf(SecuredPrefs::GetStored(kLastRewarded), SecuredPrefs::GetStored(kStreak),
                      SecuredPrefs::GetStored(kLatestSeen));
}

std::set<int> DailyRecord::SolvedDays(const std::string& language) {
    return Days(SecuredPrefs::GetStored(SolvedKey(language)));
}

bool DailyRecord::IsSolved(const std::string& language, const CalendarDate& day) {
    return SolvedDays(language).count(day.Compact()) > 0;
}

void DailyRecord::NoteOpened(const CalendarDate& today) {
    SecuredPrefs::Update({kLatestSeen}, [&](const std::vector<std::optional<std::string>>& now) {
        int seen = StoredDay(now[0]);
        // No rows means nothing to write, also when the same day is opened again.
        if (today.Compact() <= seen) return SecuredPrefs::Values{};
        return SecuredPrefs::Values{{kLatestSeen, std::to_string(today.Compact())}};
    });
}

DailyOutcome DailyRecord::Solve(const std::string& language, const CalendarDate& day,
                                const CalendarDate& today) {
    DailyOutcome outcome;
    const std::string solvedKey = SolvedKey(language);
    // Read and written in one transaction: another copy of the game solving the same day at
    // the same moment waits, and finds the day solved.
    Profile::UpdateWithDiamonds(
        {kLastRewarded, kStreak, kLatestSeen, solvedKey},
        [&](const std::vector<std::optional<std::string>>& now, Profile::Rows& rows) -> int64_t {
            // now holds the values in the order of the keys listed above: last rewarded, streak,
            // latest seen, marks.
            DailyStanding before = StandingOf(now[0], now[1], now[2]);
            std::set<int> solved = Days(now[3]);
            outcome = DailyStreak::Solve(before, day, today, solved.count(day.Compact()) > 0);
            if (outcome.markSolved) solved.insert(day.Compact());
            const DailyStanding& after = outcome.after;
            if (after.lastRewarded != before.lastRewarded)
                rows.emplace_back(kLastRewarded, std::to_string(after.lastRewarded));
            if (after.streak != before.streak)
                rows.emplace_back(kStreak, std::to_string(after.streak));
            if (after.latestSeen != before.latestSeen)
                rows.emplace_back(kLatestSeen, std::to_string(after.latestSeen));
            // Pruned by the latest day after this solve, so old marks go even when the solve pays
            // nothing.
            std::string marks = Joined(Kept(solved, after.latestSeen));
            // Compared as text, so a stored list with bad, repeated or unsorted entries is
            // rewritten tidy.
            if (marks != now[3].value_or("")) rows.emplace_back(solvedKey, marks);
            return outcome.diamonds;
        });
    return outcome;
}

}  // namespace hh
