#pragma once
// The boards in Redis: one sorted set a board (key "hh:{BOARD}:scores", the braces a
// hash tag, so a board and its marker share a Cluster slot), members the account ids.
// PostgreSQL's board_scores is the truth; a board is rebuilt from it when its marker
// is missing (Redis came back empty) or when a write to it failed here. Every write
// is ZADD GT of the stored standing, so a rebuild and a write in any order agree.
// Ranks are shared by equal scores (1, 2, 2, 4).
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "src/Postgres.h"
#include "src/Redis.h"

namespace hhs {

class Leaderboards {
public:
    struct Entry {
        long long rank = 0, account = 0, score = 0;
    };

    Leaderboards(const Redis& redis, const Postgres& postgres)
        : redis_(redis), postgres_(postgres) {}

    /// The account's stored standing goes onto the board; when Redis does not take it
    /// the board is marked to be rebuilt, and the call returns normally (the score is kept).
    void Put(const std::string& board, long long account, long long score);
    /// Several standings in one round trip, with Put's failure rule.
    void PutAll(const std::vector<std::pair<std::string, long long>>& standings, long long account);
    /// The first `limit` entries. Throws RedisDown.
    std::vector<Entry> Top(const std::string& board, int limit);
    /// `limit` entries with the account's in the middle (the top when it has none).
    std::vector<Entry> Around(const std::string& board, long long account, int limit);
    /// The board again from PostgreSQL; returns how many standings it holds.
    long long Rebuild(const std::string& board);

    static std::string Key(const std::string& board) { return "hh:{" + board + "}:scores"; }

private:
    std::vector<Entry> Range(const std::string& board, long long start, int limit);
    void EnsureBuilt(const std::string& board);
    void RebuildStale();

    const Redis& redis_;
    const Postgres& postgres_;
    std::mutex mutex_;
    std::set<std::string> stale_;  // boards a write of this server could not reach
};

}  // namespace hhs
