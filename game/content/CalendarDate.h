#pragma once
// A day of the calendar (proleptic Gregorian), as the player's clock names it: the
// daily puzzle, its calendar and the streak count in these. Whole days only, so no time
// zone or clock arithmetic can move a day by a fraction.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hh {

struct CalendarDate {
    int year = 1970, month = 1, day = 1;

    /// "YYYY-MM-DD" with a real day of its month (years 1 to 9999); nothing for any other text.
    static std::optional<CalendarDate> Parse(std::string_view text);
    /// The day with this number (days since 1970-01-01, negative before).
    static CalendarDate FromDayNumber(int64_t days);
    /// Days since 1970-01-01.
    int64_t DayNumber() const;
    /// "YYYY-MM-DD".
    std::string ToString() const;
    /// YYYYMMDD as one number (20270105), the daily level's id.
    int Compact() const { return year * 10000 + month * 100 + day; }
    CalendarDate Plus(int64_t days) const { return FromDayNumber(DayNumber() + days); }
    static int DaysInMonth(int year, int month);

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
    friend auto operator<=>(const CalendarDate& a, const CalendarDate& b) {
        return a.DayNumber() <=> b.DayNumber();
    }
};

}  // namespace hh
