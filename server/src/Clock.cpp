/*
 * Turns time points into UTC text and numbers with the C++20 calendar types. The functions work
 * from their argument alone, so the clock's offset counts only if the caller's time came from
 * Now().
 */
#include "src/Clock.h"

#include <cstdio>

namespace hhs {

namespace {
using namespace std::chrono;

year_month_day DayOf(Clock::TimePoint at) { return year_month_day{floor<days>(at)}; }
}  // namespace

std::string Clock::Timestamp(TimePoint at) {
    // floor rounds towards the past, so even a time before 1970 falls on its own day with a time
    // of day that is not negative.
    auto day = floor<days>(at);
    year_month_day ymd{day};
    hh_mm_ss time{floor<microseconds>(at - day)};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld.%06ldZ", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), long(time.hours().count()),
                  long(time.minutes().count()), long(time.seconds().count()),
                  long(time.subseconds().count()));
    return text;
}

std::string Clock::Day(TimePoint at) {
    year_month_day ymd = DayOf(at);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()));
    return text;
}

std::string Clock::IsoWeek(TimePoint at) {
    // The ISO year is the year of the week's Thursday; week 1 holds the year's first Thursday.
    sys_days day = floor<days>(at);
    weekday wd{day};
    int fromMonday = int(wd.iso_encoding()) - 1;
    // For Friday 2027-01-01 fromMonday is 4 and the Thursday is 2026-12-31, 364 days after 1
    // January 2026, so the result is 2026-W53.
    sys_days thursday = day - days{fromMonday} + days{3};
    year isoYear = year_month_day{thursday}.year();
    sys_days firstOfYear = sys_days{isoYear / January / 1};
    int week = int((thursday - firstOfYear).count() / 7) + 1;
    char text[16];
    std::snprintf(text, sizeof text, "%04d-W%02d", int(isoYear), week);
    return text;
}

double Clock::Seconds(TimePoint at) { return duration<double>(at.time_since_epoch()).count(); }

}  // namespace hhs
