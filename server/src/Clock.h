#pragma once
// The service's time: the system's UTC clock moved by a fixed offset, so a test can
// run a server in another week or day without touching the machine's clock.
#include <chrono>
#include <string>

namespace hhs {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    explicit Clock(std::chrono::seconds offset = {}) : offset_(offset) {}
    TimePoint Now() const { return std::chrono::system_clock::now() + offset_; }

    /// "2027-01-05T01:02:03.456789Z", what PostgreSQL reads as a timestamptz.
    static std::string Timestamp(TimePoint at);
    /// "2027-01-05", the UTC day.
    static std::string Day(TimePoint at);
    /// "2027-W01", the ISO week (Monday first) of the UTC day.
    static std::string IsoWeek(TimePoint at);
    /// Seconds since the epoch, with the fraction.
    static double Seconds(TimePoint at);

private:
    std::chrono::seconds offset_;
};

}  // namespace hhs
