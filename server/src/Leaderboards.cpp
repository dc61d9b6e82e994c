/*
 * Keeps sorted sets in Redis in step with the standings in PostgreSQL and reads ranked pages from
 * them. Writes that Redis does not take leave their board's name in stale_, and the next
 * successful write or the next read rebuilds it through RebuildStale. Reads pass through
 * EnsureBuilt before Range fetches and ranks the entries. The mutex guards stale_ alone and is not
 * held during Redis or PostgreSQL calls.
 */
#include "src/Leaderboards.h"

#include "src/Log.h"

namespace hhs {

namespace {
std::string Marker(const std::string& board) { return "hh:{" + board + "}:built"; }
constexpr int kRebuildPage = 5000;
}  // namespace

void Leaderboards::Put(const std::string& board, long long account, long long score) {
    try {
        // GT lets a score only rise but still adds a new member, so a late, lower write cannot
        // undo a better one.
        redis_.Command({"ZADD", Key(board), "GT", std::to_string(score), std::to_string(account)});
        // Redis has just answered, so boards that missed earlier writes are caught up now.
        RebuildStale();
    } catch (const RedisDown& e) {
        std::lock_guard lock(mutex_);
        // insert reports whether the name is new, so a long outage warns once per board and not
        // once per score.
        if (stale_.insert(board).second)
            Log::Warn("the board " + board + " will be rebuilt: " + e.what());
    }
}

void Leaderboards::PutAll(const std::vector<std::pair<std::string, long long>>& standings,
                          long long account) {
    std::vector<std::vector<std::string>> commands;
    for (const auto& [board, score] : standings)
        commands.push_back(
            {"ZADD", Key(board), "GT", std::to_string(score), std::to_string(account)});
    try {
        redis_.Pipeline(commands);
        RebuildStale();
    } catch (const RedisDown& e) {
        std::lock_guard lock(mutex_);
        // A broken pipeline does not tell which commands were carried out, so all its boards are
        // marked; rebuilding one that was written changes nothing.
        for (const auto& [board, score] : standings)
            if (stale_.insert(board).second)
                Log::Warn("the board " + board + " will be rebuilt: " + e.what());
    }
}

void Leaderboards::RebuildStale() {
    std::set<std::string> boards;
    {
        std::lock_guard lock(mutex_);
        if (stale_.empty()) return;
        // Taking the whole set under the lock lets other threads mark boards while the slow
        // rebuilds run.
        boards.swap(stale_);
    }
    for (const std::string& board : boards) {
        try {
            Rebuild(board);
        } catch (...) {
            std::lock_guard lock(mutex_);
            stale_.insert(board);
            throw;
        }
    }
}

// Pages through the standings by account id, each page starting after the last id of the one
// before. With 12000 standings the pages hold 5000, 5000 and 2000, and the short one ends the
// loop; with exactly 10000 a further, empty read ends it.
long long Leaderboards::Rebuild(const std::string& board) {
    long long after = 0, count = 0;
    for (;;) {
        std::vector<std::pair<long long, long long>> page;
        postgres_.Read([&](pqxx::nontransaction& tx) {
            for (const auto& row : tx.exec_prepared("board_page", board, after, kRebuildPage))
                page.emplace_back(row[0].as<long long>(), row[1].as<long long>());
        });
        // ZADD without any pair is an error and back() needs an element, so an empty page must
        // stop here.
        if (page.empty()) break;
        std::vector<std::string> zadd = {"ZADD", Key(board), "GT"};
        for (const auto& [account, score] : page) {
            zadd.push_back(std::to_string(score));
            zadd.push_back(std::to_string(account));
        }
        redis_.Command(zadd);
        count += static_cast<long long>(page.size());
        after = page.back().first;
        if (page.size() < std::size_t(kRebuildPage)) break;
    }
    // The marker is written last, so a first build that breaks off leaves none and the next read
    // starts again. A board without standings gets one too, which spares later reads the rebuild.
    redis_.Command({"SET", Marker(board), "1"});
    Log::Info("rebuilt the board " + board + " from PostgreSQL: " + std::to_string(count) +
              " standings");
    return count;
}

void Leaderboards::EnsureBuilt(const std::string& board) {
    RebuildStale();
    RedisReply built = redis_.Command({"EXISTS", Marker(board)});
    if (built.kind == RedisReply::Kind::Integer && built.integer == 0) Rebuild(board);
}

std::vector<Leaderboards::Entry> Leaderboards::Range(const std::string& board, long long start,
                                                     int limit) {
    // ZREVRANGE includes both ends, hence the - 1: start 10 with limit 5 asks for 10 to 14.
    RedisReply r = redis_.Command({"ZREVRANGE", Key(board), std::to_string(start),
                                   std::to_string(start + limit - 1), "WITHSCORES"});
    std::vector<Entry> entries;
    // The reply is a flat list in which each member is followed by its score.
    for (std::size_t i = 0; i + 1 < r.items.size(); i += 2)
        entries.push_back({0, std::stoll(r.items[i].text), std::stoll(r.items[i + 1].text)});
    if (entries.empty()) return entries;
    // The first entry's rank counts the scores above it; the others follow by position.
    RedisReply above =
        redis_.Command({"ZCOUNT", Key(board), "(" + std::to_string(entries[0].score), "+inf"});
    // For scores 50, 40, 40, 30 read from start 2, one score lies above 40, so the first entry has
    // rank 2 although it stands third; the 30 after it gets 2 + 1 + 1 = 4.
    entries[0].rank = above.integer + 1;
    for (std::size_t i = 1; i < entries.size(); ++i)
        entries[i].rank = entries[i].score == entries[i - 1].score
                              ? entries[i - 1].rank
                              : start + static_cast<long long>(i) + 1;
    return entries;
}

std::vector<Leaderboards::Entry> Leaderboards::Top(const std::string& board, int limit) {
    EnsureBuilt(board);
    return Range(board, 0, limit);
}

std::vector<Leaderboards::Entry> Leaderboards::Around(const std::string& board, long long account,
                                                      int limit) {
    EnsureBuilt(board);
    RedisReply position = redis_.Command({"ZREVRANK", Key(board), std::to_string(account)});
    // Redis answers with a null instead of a number when the account is not on the board.
    if (position.kind != RedisReply::Kind::Integer) return Range(board, 0, limit);
    RedisReply size = redis_.Command({"ZCARD", Key(board)});
    // With 100 entries and limit 10, position 50 starts at 45, position 98 is held back to 90 so
    // the page stays full, and position 2 is raised from -3 to 0. A board smaller than the limit
    // also starts at 0.
    long long start = std::max(0LL, std::min(position.integer - limit / 2, size.integer - limit));
    return Range(board, start, limit);
}

}  // namespace hhs
