#include "src/Service.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace hhs {

namespace {
std::string ReadRemoteConfig(const std::string& path) {
    if (path.empty()) return "{}";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the remote settings " + path);
    // Parsed once here, so a broken file stops the start instead of reaching the players.
    return nlohmann::json::parse(in).dump();
}
}  // namespace

Service::Service(const ServerSettings& s)
    : settings(s),
      clock(std::chrono::seconds(s.clockOffsetSeconds)),
      postgres(s.postgres),
      redis(s.redisHost, s.redisPort),
      boards(redis, postgres),
      limiter(redis, clock, s.rateCapacity, s.ratePerSecond),
      names(NameRules::FromFile(s.blockList)),
      scoreLimits{s.secondsPerLevel, s.scoreBurst, s.firstScoreMax},
      remoteConfig(ReadRemoteConfig(s.remoteConfig)) {}

}  // namespace hhs
