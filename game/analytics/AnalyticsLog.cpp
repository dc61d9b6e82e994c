/*
 * Turns each event into one JSON line and appends it to the file, moving a full file aside first.
 * The session stamp is shared by every log of the running session, while the path, the limit and
 * the failure flag belong to each log.
 */
#include "game/analytics/AnalyticsLog.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Time.h"

namespace hh {

AnalyticsLog::AnalyticsLog(std::string path, std::uintmax_t limitBytes)
    : path_(std::move(path)), limit_(limitBytes) {}

std::string AnalyticsLog::Now() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The part below a second: 1700000007351 ms since the epoch gives 351.
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 print as 2026-12.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(millis));
    return text;
}

const std::string& AnalyticsLog::Session() {
    if (current().session_.empty()) BeginSession();
    return current().session_;
}

void AnalyticsLog::RotateIfFull() {
    std::error_code ec;
    auto size = std::filesystem::file_size(path_, ec);
    // An error, as for a file not there yet, means nothing to rotate. The size is taken before the
    // new line is added, and a file exactly at the limit is rotated.
    if (ec || size < limit_) return;
    std::filesystem::rename(path_, path_ + ".1", ec);  // replaces the one before
    if (ec) Log::Error("AnalyticsLog", "cannot rotate " + path_ + ": " + ec.message());
}

bool AnalyticsLog::Append(std::string_view name, const nlohmann::json& parameters) {
    if (path_.empty()) return false;
    RotateIfFull();
    double runSeconds = std::round(Time::unscaledTime() * 100) / 100;
    // This json type sorts its keys, so the written line starts with "name" whatever the order
    // here.
    nlohmann::json line = {{"time", Now()},
                           {"session", Session()},
                           {"run_seconds", runSeconds},
                           {"name", name},
                           {"parameters", parameters}};
    // Invalid UTF-8 in a name or value is replaced rather than refused.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error;
    if (PlainFile::Append(path_, text, error)) {
        failureTold_ = false;
        return true;
    }
    if (!failureTold_) Log::Error("AnalyticsLog", error);
    // Cleared by the next success, so each unbroken run of failures is logged once.
    failureTold_ = true;
    return false;
}

}  // namespace hh
