#pragma once
// Makes the day's puzzle of one language from the date alone: the same date gives the
// same level, byte for byte, on every machine (its choices come from SeededRandom, in
// whole numbers). Three or four hives of three or four answers of one career theme,
// each hive keeping the rules of the career's (each word along its own path only, one
// patch of tiles, word rows that fit).
//
// The themes come in a fixed shuffled order that the days walk through, so a theme
// comes back only after all the others. A player who met the day's theme in the
// career lately is given the day's alternative instead, a theme half the order away;
// when every theme was met lately, the day's own stands.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/content/CalendarDate.h"
#include "game/content/ContentRecords.h"
#include "game/content/DailyThemes.h"

namespace hh {

struct DailyPuzzle {
    CalendarDate date;
    std::string question;
    LevelContent level;  // levelID is the date as YYYYMMDD
};

class DailyPuzzleMaker {
public:
    static constexpr int kShortest = 3, kLongest = 8;  // letters of an answer it asks
    static constexpr int kHivesMin = 3, kHivesMax = 4;
    static constexpr int kWordsMin = 3, kWordsMax = 4;  // per hive

    DailyPuzzleMaker(const CareerContent& career, std::string language);
    /// The day's puzzle; `avoid` holds the questions the player met lately. Nothing only
    /// when no theme has the answers for one.
    std::optional<DailyPuzzle> Make(const CalendarDate& date,
                                    const std::set<std::string>& avoid = {}) const;
    /// The themes it draws from, in the order the days walk through them.
    std::vector<std::string> ThemeOrder() const;

private:
    std::optional<LevelContent> TryTheme(const DailyTheme& theme, const CalendarDate& date) const;
    std::vector<size_t> CandidatesFor(const CalendarDate& date) const;

    std::string language_;
    std::vector<DailyTheme> themes_;  // those with the answers for a puzzle
    std::vector<size_t> order_;       // the days' walk through themes_
};

}  // namespace hh
