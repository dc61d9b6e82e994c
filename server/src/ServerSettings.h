#pragma once
// What a server runs with: a JSON file (--settings) for everything, a few command-line
// flags over it for what changes from run to run. Defaults serve one machine.
#include <string>
#include <vector>

namespace hhs {

struct ServerSettings {
    std::string host = "127.0.0.1";
    int port = 8085;
    int threads = 32;  // HTTP workers; each holds one PostgreSQL and one Redis connection
    std::string postgres = "host=127.0.0.1 port=5432 dbname=hexhunt user=hexhunt";
    std::string redisHost = "127.0.0.1";
    int redisPort = 6379;
    std::string migrations;    // folder of NNN_*.sql
    std::string remoteConfig;  // the file GET /v1/config serves ("" serves {})
    std::string blockList;     // words a name may not hold, one a line ("" blocks none)
    long clockOffsetSeconds = 0;
    /// The web pages (scheme://host[:port]) a browser may call the service from.
    std::vector<std::string> allowedOrigins;

    std::size_t maxBody = 64 * 1024;
    std::size_t maxEventsBody = 256 * 1024;
    int linkCodeMinutes = 10;

    double rateCapacity = 60;   // requests an account may send at once
    double ratePerSecond = 10;  // and then per second

    double secondsPerLevel = 4;  // the fastest a level can be solved
    long scoreBurst = 20;        // levels solved offline since the last score, beyond that pace
    long firstScoreMax = 3000;   // an account's first career score: every level of both languages
    bool dailyBoards = false;    // a daily puzzle exists: daily-YYYY-MM-DD boards take scores

    /// Reads `path` over the defaults; throws with the reason.
    void Load(const std::string& path);
    /// Throws when a value is out of its range.
    void Check() const;
};

}  // namespace hhs
