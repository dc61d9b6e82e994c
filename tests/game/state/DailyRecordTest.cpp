/*
 * Checks how solved daily puzzles are recorded in the profile, with an in-memory storage behind
 * SecuredPrefs. Solve takes a language, the day played and today's date, then updates the marks,
 * the standing and the diamonds, which the tests read back through DailyRecord and Profile. Days
 * are stored as numbers such as 20270105. Marks are kept per language, while the standing and its
 * reward are shared between languages.
 */
#include <gtest/gtest.h>

#include "game/state/DailyRecord.h"
#include "game/state/Profile.h"
#include "game/state/SecuredPrefs.h"
#include "tests/game/support/MemoryStorage.h"

namespace hh::test {

namespace {
// The parsed value is used without a check, so the text must be a valid date.
CalendarDate Day(const char* text) { return *CalendarDate::Parse(text); }

class DailyRecordTest : public ::testing::Test {
protected:
    DailyRecordTest() { SecuredPrefs::Configure(&storage, "HxH-Honeycomb15", "hexhunt-salt-07"); }
    ~DailyRecordTest() override {
        // The hook is static and a test's callback refers to that test's locals, so it is dropped
        // here. SecuredPrefs lets go of the storage in this body, before the member itself is
        // destroyed.
        Profile::walletChanged() = nullptr;
        SecuredPrefs::Configure(nullptr, {}, {});
    }
    MemoryStorage storage;
};
}  // namespace

TEST_F(DailyRecordTest, ASolvedDayPaysItsDiamondsOnceWithItsMarkAndTheStreak) {
    std::vector<int64_t> ledger;
    Profile::walletChanged() = [&](const std::string& item, int64_t delta) {
        EXPECT_EQ(item, "diamonds");
        ledger.push_back(delta);
    };
    const int start = Profile::diamond();
    DailyRecord::NoteOpened(Day("2027-01-05"));
    EXPECT_EQ(DailyRecord::Standing().latestSeen, 20270105);

    DailyOutcome first = DailyRecord::Solve("en", Day("2027-01-05"), Day("2027-01-05"));
    EXPECT_EQ(first.kind, DailyOutcome::Kind::Streak);
    EXPECT_EQ(Profile::diamond(), start + 20);
    EXPECT_TRUE(DailyRecord::IsSolved("en", Day("2027-01-05")));
    EXPECT_FALSE(DailyRecord::IsSolved("tr", Day("2027-01-05"))) << "each language has its own";
    // The three values are the last rewarded day, the streak and the latest day seen.
    EXPECT_EQ(DailyRecord::Standing(), (DailyStanding{20270105, 1, 20270105}));

    // Again, and in the other language, the same day: marked, nothing more paid.
    EXPECT_EQ(DailyRecord::Solve("en", Day("2027-01-05"), Day("2027-01-05")).diamonds, 0);
    DailyOutcome other = DailyRecord::Solve("tr", Day("2027-01-05"), Day("2027-01-05"));
    EXPECT_EQ(other.diamonds, 0);
    EXPECT_TRUE(DailyRecord::IsSolved("tr", Day("2027-01-05")));

    EXPECT_EQ(DailyRecord::Solve("en", Day("2027-01-06"), Day("2027-01-06")).streak, 2);
    // A day twelve days back counts as a replay: it pays 10 and leaves the streak at 2, as the
    // standing below confirms.
    EXPECT_EQ(DailyRecord::Solve("en", Day("2026-12-25"), Day("2027-01-06")).diamonds, 10);
    EXPECT_EQ(Profile::diamond(), start + 20 + 40 + 10);
    // The three payments come to 70. The two solves that paid nothing left no entry, so the hook
    // is not called for a change of zero.
    EXPECT_EQ(ledger, (std::vector<int64_t>{20, 40, 10})) << "the cloud save's ledger follows";
    EXPECT_EQ(DailyRecord::Standing(), (DailyStanding{20270106, 2, 20270106}));
}

TEST_F(DailyRecordTest, MarksTooOldToPlayAgainAreLetGoAndForgedValuesReadAsNone) {
    CalendarDate today = Day("2027-03-01");
    // The days are solved from the oldest to yesterday, each on its own date, so the streak grows
    // by one each time.
    for (int back = 45; back >= 1; --back)
        DailyRecord::Solve("en", today.Plus(-back), today.Plus(-back));
    std::set<int> solved = DailyRecord::SolvedDays("en");
    // Marks are trimmed against the day of the last solve, 2027-02-28: that day and the kKeptDays
    // before it remain. The streak is stored apart from the marks and still reads 45.
    EXPECT_EQ(solved.size(), size_t(DailyRecord::kKeptDays) + 1);
    EXPECT_EQ(*solved.begin(), today.Plus(-1 - DailyRecord::kKeptDays).Compact());
    EXPECT_EQ(DailyRecord::Standing().streak, 45);

    SecuredPrefs::SetString("dailyLastRewarded", "tomorrow");
    SecuredPrefs::SetString("dailyStreak", "-4");
    // February 30 is no date and "abc" no number. Both are skipped, and the good entry after them
    // is still read.
    SecuredPrefs::SetString("dailySolvedEN", "20270230,abc,20270227");
    EXPECT_EQ(DailyRecord::Standing().lastRewarded, 0);
    EXPECT_EQ(DailyRecord::Standing().streak, 0);
    EXPECT_EQ(DailyRecord::SolvedDays("en"), (std::set<int>{20270227}));
}

}  // namespace hh::test
