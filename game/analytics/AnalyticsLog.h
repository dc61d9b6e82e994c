#pragma once
// One analytics back end's file in the player's data folder: a JSON line per event,
// {"time": ..., "session": ..., "run_seconds": ..., "name": ..., "parameters": {...}},
// appended as it happens. When the file has reached its size limit it becomes name +
// ".1" (the one before it is dropped) and a new file begins, so a back end keeps at most
// twice the limit. "time" is the UTC time of the event, "session" the UTC time this run
// began, "run_seconds" the game's unscaled seconds since then (a headless run's frames
// pass faster than the clock).
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>
#include "engine/core/Session.h"

namespace hh {

class AnalyticsLog {
public:
    static constexpr std::uintmax_t defaultLimitBytes = 1024 * 1024;

    /// An empty path writes nothing.
    AnalyticsLog(std::string path, std::uintmax_t limitBytes = defaultLimitBytes);
    /// Appends one line; false when it could not be written (told once in the log).
    bool Append(std::string_view name, const nlohmann::json& parameters);
    const std::string& path() const { return path_; }

    /// "2026-12-23T20:41:07.351Z" for now.
    static std::string Now();
    /// Starts a session now: the lines written from here on carry this time.
    static void BeginSession() { current().session_ = Now(); }
    /// The time the session began (begun at the first call when none was).
    static const std::string& Session();

private:
    /// What a session holds of this class.
    struct Current {
        std::string session_;
    };
    static Current& current() { return Session::Part<Current>(); }
    void RotateIfFull();

    std::string path_;
    std::uintmax_t limit_;
    bool failureTold_ = false;
};

}  // namespace hh
