/*
 * Fills the settings from a JSON file and checks their ranges. Load replaces just the values the
 * file names, and Check is a separate step that Load does not run, so call it after the last
 * change to a value.
 */
#include "src/ServerSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "src/CorsPolicy.h"

namespace hhs {

namespace {
template <typename T>
void Take(const nlohmann::json& j, const char* key, T& out) {
    // A missing key leaves `out` at its default; a key with a value of the wrong type, null
    // included, throws. Keys that Load does not ask for are ignored, so a misspelt one quietly
    // keeps the default.
    if (j.contains(key)) out = j.at(key).get<T>();
}
}  // namespace

void ServerSettings::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the settings " + path);
    nlohmann::json j = nlohmann::json::parse(in);
    Take(j, "host", host);
    Take(j, "port", port);
    Take(j, "threads", threads);
    Take(j, "postgres", postgres);
    Take(j, "redis_host", redisHost);
    Take(j, "redis_port", redisPort);
    Take(j, "migrations", migrations);
    Take(j, "remote_config", remoteConfig);
    Take(j, "block_list", blockList);
    Take(j, "clock_offset_seconds", clockOffsetSeconds);
    Take(j, "max_body", maxBody);
    Take(j, "max_events_body", maxEventsBody);
    Take(j, "link_code_minutes", linkCodeMinutes);
    Take(j, "rate_capacity", rateCapacity);
    Take(j, "rate_per_second", ratePerSecond);
    Take(j, "seconds_per_level", secondsPerLevel);
    Take(j, "score_burst", scoreBurst);
    Take(j, "first_score_max", firstScoreMax);
    Take(j, "daily_boards", dailyBoards);
    Take(j, "allowed_origins", allowedOrigins);
}

// Stops at the first value out of range, so a file with two mistakes reports them one at a time.
void ServerSettings::Check() const {
    auto need = [](bool ok, const char* what) {
        if (!ok) throw std::runtime_error(what);
    };
    need(port >= 0 && port <= 65535, "port must be from 0 to 65535");
    need(threads >= 1 && threads <= 1024, "threads must be from 1 to 1024");
    // Unlike `port`, 0 is refused here.
    need(redisPort > 0 && redisPort <= 65535, "redis_port must be from 1 to 65535");
    need(!migrations.empty(), "migrations: a folder is needed");
    need(maxBody >= 1024 && maxEventsBody >= maxBody,
         "max_body must be at least 1024 and max_events_body at least that");
    need(linkCodeMinutes >= 1, "link_code_minutes must be at least 1");
    need(rateCapacity >= 1 && ratePerSecond > 0,
         "rate_capacity must be at least 1 and rate_per_second above 0");
    // Zero is allowed: ScoreRules takes 0 seconds a level as no pace limit, while a burst of 0
    // leaves the pace alone to decide.
    need(secondsPerLevel >= 0 && scoreBurst >= 0 && firstScoreMax >= 0,
         "the score limits cannot be negative");
    for (const std::string& origin : allowedOrigins)
        need(CorsPolicy::IsOrigin(origin),
             "allowed_origins: each is scheme://host[:port], http or https, with no path");
}

}  // namespace hhs
