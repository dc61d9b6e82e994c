/*
 * Converts Gregorian dates between text, fields and a day count in which 1970-01-01 is 0. Parse
 * checks its input; DayNumber and FromDayNumber calculate without checks.
 */
#include "game/content/CalendarDate.h"

#include <cstdio>

namespace hh {

namespace {
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The caller must ensure that the digits lie inside the text; Parse checks the length first.
bool ReadNumber(std::string_view text, size_t from, size_t digits, int& out) {
    out = 0;
    for (size_t i = from; i < from + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}
}  // namespace

int CalendarDate::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
    CalendarDate d;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!ReadNumber(text, 0, 4, d.year) || !ReadNumber(text, 5, 2, d.month) ||
        !ReadNumber(text, 8, 2, d.day))
        return std::nullopt;
    // DaysInMonth gives 0 for month 13, so any day is too large; 2023-02-29 fails against 28.
    if (d.year < 1 || d.day < 1 || d.day > DaysInMonth(d.year, d.month)) return std::nullopt;
    return d;
}

// Howard Hinnant's days-from-civil and civil-from-days, in whole numbers.
int64_t CalendarDate::DayNumber() const {
    // The year is counted from March, which puts the leap day last: 2024-02-29 belongs to year
    // 2023, as its day 365 from 0.
    int64_t y = year - (month <= 2);
    // Division truncates towards zero, so negative years are shifted first to round down.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CalendarDate CalendarDate::FromDayNumber(int64_t z) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing, so the last day of a leap year stays in its year.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    CalendarDate d;
    d.day = int(doy - (153 * mp + 2) / 5 + 1);
    d.month = int(mp < 10 ? mp + 3 : mp - 9);
    d.year = int(yoe + era * 400 + (d.month <= 2));
    return d;
}

std::string CalendarDate::ToString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

}  // namespace hh
