#pragma once
// The parts one server runs with, made once at start and shared by every worker:
// its settings and clock, PostgreSQL and Redis, the boards, the rate limiter, the
// name rules, the metrics and the remote settings it serves.
#include <string>

#include "src/Clock.h"
#include "src/Leaderboards.h"
#include "src/Metrics.h"
#include "src/NameRules.h"
#include "src/Postgres.h"
#include "src/RateLimiter.h"
#include "src/Redis.h"
#include "src/ScoreRules.h"
#include "src/ServerSettings.h"

namespace hhs {

class Service {
public:
    explicit Service(const ServerSettings& s);

    const ServerSettings settings;
    const Clock clock;
    const Postgres postgres;
    const Redis redis;
    Leaderboards boards;
    RateLimiter limiter;
    const NameRules names;
    const ScoreLimits scoreLimits;
    Metrics metrics;
    const std::string remoteConfig;  // JSON text
};

}  // namespace hhs
