/*
 * Tests the daily puzzle from its number source up to a full year of levels. The random draws and
 * the calendar come first, because a day's puzzle must come out the same each time it is made. The
 * maker is then held to a stored fixture, to the rules of the career over 365 days, and to its
 * promise to avoid recently played themes. Careers are loaded through a shared cache, and puzzles
 * are compared as the JSON text that Printed gives.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/content/CalendarDate.h"
#include "game/content/CareerLoader.h"
#include "game/content/CareerWriter.h"
#include "game/content/ContentChecks.h"
#include "game/content/DailyPuzzleMaker.h"
#include "game/content/SeededRandom.h"
#include "game/state/DeviceFacts.h"

namespace hh::test {

namespace {
const std::string kSource = HEXHUNT_SOURCE_DIR;

// Each file is parsed once per process and shared by the tests. The returned reference stays good
// as more files load, since a std::map does not move its entries. A file that fails to load is
// reported once and then kept as an empty book.
const ContentBook& Career(const std::string& file) {
    static std::map<std::string, ContentBook> loaded;
    auto at = loaded.find(file);
    if (at == loaded.end()) {
        std::string error;
        auto book = CareerLoader::LoadFile(kSource + "/" + file, error);
        EXPECT_TRUE(book) << error;
        at = loaded.emplace(file, book ? *book : ContentBook{}).first;
    }
    return at->second;
}

// Anything other than "tr" gets the English career.
const CareerContent& Of(const ContentBook& book, const std::string& language) {
    return language == "tr" ? book.careerTR : book.careerEN;
}

/// The puzzle as levelgen daily prints it.
std::string Printed(const DailyPuzzle& puzzle, const std::string& language) {
    // Wraps the puzzle in a book with one category and one level, leaving the other language
    // empty. Comparing this text compares the question, the id and the whole level at once.
    ContentBook out;
    CareerContent& day = language == "tr" ? out.careerTR : out.careerEN;
    day.categories.push_back({puzzle.level.levelID, puzzle.question});
    day.levels.push_back(puzzle.level);
    return CareerWriter::ToJson(out);
}

// Takes the parsed date without a check, so the text must be a real date in the form 2027-01-05.
CalendarDate Day(const char* text) { return *CalendarDate::Parse(text); }
}  // namespace

TEST(SeededRandom, DrawsTheStandardSequenceAndItsOwnWholeNumbers) {
    SeededRandom standard(5489);  // the engine's default seed
    uint32_t x = 0;
    for (int i = 0; i < 10000; ++i) x = standard.Next();
    EXPECT_EQ(x, 4123659995u) << "the 10000th number the standard fixes";
    // The draws made on top of it, fixed here so a change to them shows.
    SeededRandom random(2027);
    std::vector<int> dice;
    for (int i = 0; i < 8; ++i) dice.push_back(random.Between(1, 6));
    std::vector<int> cards = {0, 1, 2, 3, 4, 5, 6, 7};
    random.Shuffle(cards.begin(), cards.end());
    // The same seed must repeat the same eight dice, although the first generator has gone on to
    // shuffle in the meantime.
    SeededRandom again(2027);
    std::vector<int> diceAgain;
    for (int i = 0; i < 8; ++i) diceAgain.push_back(again.Between(1, 6));
    EXPECT_EQ(dice, diceAgain);
    for (int d : dice) EXPECT_TRUE(d >= 1 && d <= 6) << d;
    // Sorting the shuffled cards shows that none was lost or doubled.
    std::vector<int> sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Below leaves out its upper bound, so Below(1) can only be 0, while Between includes both
    // ends, so 4 to 4 gives 4.
    EXPECT_EQ(random.Below(1), 0u);
    EXPECT_EQ(random.Between(4, 4), 4);
    // Neighbouring inputs must not mix to the same value.
    EXPECT_NE(SeededRandom::Mix(20000), SeededRandom::Mix(20001));
}

TEST(CalendarDate, ReadsRealDaysOnlyAndCountsDaysAcrossMonthsAndLeapYears) {
    struct Case {
        const char* text;
        bool valid;
        int64_t dayNumber;
    };
    // Days count from 1970-01-01 as 0 and go negative before it. The refused texts cover leap
    // rules (2100 is no leap year), months and days out of range, missing zeros, trailing
    // characters and the year 0. For those the day number is just a filler.
    const Case cases[] = {
        {"1970-01-01", true, 0},     {"2000-03-01", true, 11017},
        {"2027-01-05", true, 20823}, {"2028-02-29", true, 21243},
        {"1969-12-31", true, -1},    {"2027-02-29", false, 0},
        {"2100-02-29", false, 0},    {"2027-13-01", false, 0},
        {"2027-00-10", false, 0},    {"2027-1-05", false, 0},
        {"2027-01-05x", false, 0},   {"20270105", false, 0},
        {"2027-04-31", false, 0},    {"", false, 0},
        {"0000-01-01", false, 0},
    };
    for (const Case& c : cases) {
        auto date = CalendarDate::Parse(c.text);
        EXPECT_EQ(bool(date), c.valid) << c.text;
        if (!date) continue;
        EXPECT_EQ(date->DayNumber(), c.dayNumber) << c.text;
        EXPECT_EQ(date->ToString(), c.text);
        EXPECT_EQ(CalendarDate::FromDayNumber(c.dayNumber), *date) << c.text;
    }
    // Every day of four years, leap day included, steps to the next one.
    CalendarDate day = Day("2027-01-01");
    // 1464 steps are a little more than the 1461 days of 2027 to 2030, so the walk meets 29
    // February 2028 and every kind of month end.
    for (int i = 0; i < 4 * 366; ++i) {
        CalendarDate next = day.Plus(1);
        EXPECT_EQ(next.DayNumber(), day.DayNumber() + 1);
        EXPECT_TRUE(next.day == day.day + 1 ||
                    (next.day == 1 && day.day == CalendarDate::DaysInMonth(day.year, day.month)))
            << day.ToString() << " -> " << next.ToString();
        EXPECT_EQ(CalendarDate::Parse(next.ToString()), next);
        day = next;
    }
    // The digits of the date become one number: 2027 * 10000 + 1 * 100 + 5.
    EXPECT_EQ(Day("2027-01-05").Compact(), 20270105);
    EXPECT_LT(Day("2026-12-31"), Day("2027-01-01"));
}

TEST(DailyPuzzle, GivesTheSameBytesAsTheStoredFixtureForFiveDatesPerLanguage) {
    DeviceFacts::EnsureInitialized();
    std::ifstream in(kSource + "/tests/fixtures/daily/expected.txt");
    ASSERT_TRUE(in);
    std::map<std::pair<std::string, std::string>, std::string> expected;
    std::pair<std::string, std::string> key;
    // A line starting with "== " names the language and the date for the lines after it, and lines
    // starting with # are skipped. getline drops the line end, so it is put back to match the
    // printed text byte for byte.
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#")) continue;
        if (line.starts_with("== ")) {
            std::istringstream words(line.substr(3));
            words >> key.first >> key.second;
            continue;
        }
        expected[key] += line + "\n";
    }
    // Five dates in two languages. Without this count, a fixture with missing sections would pass
    // with fewer comparisons.
    ASSERT_EQ(expected.size(), 10u);
    const ContentBook& fixture = Career("tests/fixtures/daily/career.json");
    for (const std::string language : {"en", "tr"}) {
        DailyPuzzleMaker maker(Of(fixture, language), language);
        for (auto& [which, text] : expected) {
            if (which.first != language) continue;
            auto puzzle = maker.Make(Day(which.second.c_str()));
            ASSERT_TRUE(puzzle) << language << " " << which.second;
            EXPECT_EQ(Printed(*puzzle, language), text) << language << " " << which.second;
            // A second maker over the same career makes it again alike.
            DailyPuzzleMaker again(Of(fixture, language), language);
            EXPECT_EQ(Printed(*again.Make(Day(which.second.c_str())), language), text);
        }
    }
}

TEST(DailyPuzzle, AYearOfDaysInBothLanguagesKeepsEveryRuleOfTheCareer) {
    DeviceFacts::EnsureInitialized();
    const ContentBook& shipped = Career("data/content/career.json");
    for (const std::string language : {"en", "tr"}) {
        const CareerContent& career = Of(shipped, language);
        // Collects the answers of each question, so that every word of a daily puzzle can be
        // traced back to the career under the same question.
        std::map<std::string, std::set<std::string>> answers;  // what the career asks per question
        for (const DailyTheme& t : DailyThemes::FromCareer(career))
            answers[t.question].insert(t.answers.begin(), t.answers.end());
        DailyPuzzleMaker maker(career, language);
        std::set<std::string> levels;
        std::string yesterday;
        std::map<std::string, int64_t> lastAsked;  // the days walk through all the themes
        CalendarDate first = Day("2027-01-01");
        // Counted afresh for each language, so up to 20 problems are printed for each.
        int shown = 0;
        auto fail = [&](const std::string& what) {
            if (shown++ < 20) ADD_FAILURE() << language << " " << what;
        };
        for (int i = 0; i < 365; ++i) {
            CalendarDate date = first.Plus(i);
            std::string where = date.ToString() + ": ";
            auto puzzle = maker.Make(date);
            if (!puzzle) {
                fail(where + "no puzzle");
                continue;
            }
            const LevelContent& level = puzzle->level;
            if (level.levelID != date.Compact()) fail(where + "its id is not the date");
            if (level.hives.size() < 3 || level.hives.size() > 4) fail(where + "not 3 or 4 hives");
            // CheckLevel reads a level out of a career by its index, so the puzzle goes into a
            // career of its own at index 0.
            CareerContent one;
            one.categories.push_back({level.levelID, puzzle->question});
            one.levels.push_back(level);
            for (const std::string& p : ContentChecks::CheckLevel(one, 0, language))
                fail(where + p);
            // Kept outside the hive loop, so a word may not come back in another hive of the same
            // day.
            std::set<std::string> words;
            for (const HiveContent& hive : level.hives) {
                for (const std::string& p : ContentChecks::CheckHiveForPlay(hive, language))
                    fail(where + p);
                for (const WordContent& w : hive.words) {
                    if (!words.insert(w.answerDecoded).second)
                        fail(where + w.answerDecoded + " twice");
                    // The career's answers are the dictionary-checked words of the theme books.
                    if (!answers[puzzle->question].count(w.answerDecoded))
                        fail(where + w.answerDecoded + " is no answer of " + puzzle->question);
                }
            }
            std::string text = Printed(*puzzle, language);
            if (!levels.insert(text).second) fail(where + "the same level as another day");
            if (puzzle->question == yesterday) fail(where + "the same theme as the day before");
            // A theme needs at least 100 days between two uses: one asked on 1 January may return
            // on 11 April 2027 at the earliest. The new day is stored only after the comparison,
            // or the gap would always be 0.
            if (auto last = lastAsked.find(puzzle->question);
                last != lastAsked.end() && date.DayNumber() - last->second < 100)
                fail(where + puzzle->question + " again after " +
                     std::to_string(date.DayNumber() - last->second) + " days");
            lastAsked[puzzle->question] = date.DayNumber();
            yesterday = puzzle->question;
        }
    }
}

TEST(DailyPuzzle, PassesOverTheThemesOfTheLastHundredCareerLevelsWhilePossible) {
    DeviceFacts::EnsureInitialized();
    const ContentBook& shipped = Career("data/content/career.json");
    for (const std::string language : {"en", "tr"}) {
        const CareerContent& career = Of(shipped, language);
        DailyPuzzleMaker maker(career, language);
        // The career progress tried runs from nothing played, through fewer than a hundred levels
        // and exactly a hundred, to 1500.
        for (int played : {0, 40, 100, 777, 1500}) {
            auto recent = DailyThemes::RecentQuestions(career, played);
            // The set can be smaller than the number of levels looked at, because a question asked
            // twice is in it once.
            EXPECT_EQ(recent.size() <= size_t(std::min(played, 100)), true);
            for (int i = 0; i < 30; ++i) {
                CalendarDate date = Day("2027-06-01").Plus(i);
                auto puzzle = maker.Make(date, recent);
                ASSERT_TRUE(puzzle);
                EXPECT_FALSE(recent.count(puzzle->question))
                    << language << " " << played << " " << date.ToString() << " "
                    << puzzle->question;
                // A player whose recent levels did not ask the day's theme gets the day's own.
                auto own = maker.Make(date);
                // Avoiding themes must not disturb other players: when the day's own theme is not
                // among the recent ones, the puzzle is the same to the last byte.
                if (!recent.count(own->question)) {
                    EXPECT_EQ(Printed(*puzzle, language), Printed(*own, language));
                }
            }
        }
        // Every theme met lately: the day's own stands rather than no puzzle.
        std::set<std::string> all;
        for (const DailyTheme& t : DailyThemes::FromCareer(career)) all.insert(t.question);
        auto puzzle = maker.Make(Day("2027-06-01"), all);
        ASSERT_TRUE(puzzle);
        EXPECT_EQ(puzzle->question, maker.Make(Day("2027-06-01"))->question);
    }
    CareerContent three;
    for (int i = 0; i < 3; ++i) three.categories.push_back({i, "Q" + std::to_string(i)});
    three.levels.resize(3);
    // With two levels played and a window of one, only the second question, Q1, is recent. Nine
    // played is more than the three there are, so the last two, Q1 and Q2, are taken.
    EXPECT_EQ(DailyThemes::RecentQuestions(three, 2, 1), (std::set<std::string>{"Q1"}));
    EXPECT_EQ(DailyThemes::RecentQuestions(three, 9, 2), (std::set<std::string>{"Q1", "Q2"}));
    EXPECT_TRUE(DailyThemes::RecentQuestions(three, 0).empty());
    // The levels here have no hives and so no answers. Make then returns nothing, which callers
    // have to check before using the puzzle.
    EXPECT_FALSE(DailyPuzzleMaker(three, "en").Make(Day("2027-06-01")))
        << "no theme with the answers for a puzzle";
}

}  // namespace hh::test
