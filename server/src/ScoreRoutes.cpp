/*
 * Takes scores in and serves the boards. A submitted score is checked for form, judged by
 * ScoreRules against the standing in PostgreSQL, and written there by one conditional statement.
 * After that write succeeds it goes to s.boards, which the reading route asks for its entries. An
 * accepted career score also adds its growth to the current week's board, which takes no scores
 * directly.
 */
#include "src/ScoreRoutes.h"

#include <regex>

#include "src/ApiError.h"
#include "src/Log.h"

namespace hhs {

using nlohmann::json;

namespace {
// The 422 text in Submit spells this number out, so change both together.
constexpr long long kMaxScore = 1'000'000'000;

constexpr int kAttempts = 16;  // each lost attempt is another call of the account that won

struct Standing {
    long long score = -1;  // -1: none on the board
    double at = 0;         // seconds since the epoch
};

Standing Stored(pqxx::nontransaction& tx, const std::string& board, long long account) {
    pqxx::result r = tx.exec_prepared("score_standing", board, account);
    if (r.empty()) return {};
    return {r[0][0].as<long long>(), r[0][1].as<double>()};
}

/// The board a name asks for at `now`; "" when there is none.
std::string Resolve(const std::string& name, Clock::TimePoint now) {
    static const std::regex dated(R"((week-\d{4}-W\d{2})|(daily-\d{4}-\d{2}-\d{2}))");
    if (name == "career") return name;
    if (name == "week") return "week-" + Clock::IsoWeek(now);
    return std::regex_match(name, dated) ? name : "";
}
}  // namespace

void ScoreRoutes::Register(HttpApi& api, Service& s) {
    using A = HttpApi::Access;
    api.Route("POST", "/v1/scores", "scores", A::Account, [&s](Call& c) { return Submit(s, c); });
    api.Route("GET", R"(/v1/leaderboards/([A-Za-z0-9-]{1,32}))", "leaderboards", A::Account,
              [&s](Call& c) { return Board(s, c); });
}

Reply ScoreRoutes::Submit(Service& s, Call& call) {
    json body = call.Json();
    if (!body.contains("board") || !body["board"].is_string())
        throw ApiError(422, "board is a text");
    if (!body.contains("score") || !body["score"].is_number_integer())
        throw ApiError(422, "score is an integer");
    std::string board = body["board"];
    long long score = body["score"].get<long long>();
    if (score < 0 || score > kMaxScore) throw ApiError(422, "a score is from 0 to a billion");
    // Read once, so the day check, the week, the stamp and the elapsed time agree even when
    // midnight passes between attempts.
    auto nowPoint = s.clock.Now();
    double now = Clock::Seconds(nowPoint);
    bool career = board == "career";
    if (!career && !(s.settings.dailyBoards && board == "daily-" + Clock::Day(nowPoint)))
        throw ApiError(
            422, "scores go to career, or to today's daily board when there is a daily puzzle");
    std::string stamp = Clock::Timestamp(nowPoint), week = "week-" + Clock::IsoWeek(nowPoint);
    ScoreRules::Verdict verdict{};
    long long weekScore = -1;
    // The standing is read without a lock and written by one statement only while it is
    // the one judged; when another call moved it first, the score is judged again.
    for (int attempt = 0;; ++attempt) {
        if (attempt == kAttempts) throw Unavailable("the standing kept moving");
        Standing stored;
        s.postgres.Read(
            [&](pqxx::nontransaction& tx) { stored = Stored(tx, board, call.account); });
        // `last` is what gets judged and may be replaced below; `stored` stays as read, because
        // score_accept compares its score with the row.
        Standing last = stored;
        ScoreLimits limits = s.scoreLimits;
        // A first daily score is judged as growth from 0 since midnight UTC, not by firstScoreMax:
        // with a burst of 20 and 4 seconds a level, at 01:00 up to 20 + 3600 / 4 = 920 passes.
        if (!career && last.score < 0)
            last = {0, Clock::Seconds(std::chrono::floor<std::chrono::days>(nowPoint))};
        verdict = ScoreRules::Judge(last.score, now - last.at, score, limits);
        // Sending the standing score again writes nothing and still gets the normal reply, so a
        // client may repeat a call whose answer it lost.
        if (verdict == ScoreRules::Verdict::Same) break;
        if (verdict != ScoreRules::Verdict::Accept) {  // the refusal is recorded, the standing kept
            s.postgres.Write([&](pqxx::nontransaction& tx) {
                tx.exec_prepared("score_refused", call.account, board, score, stamp);
            });
            break;
        }
        // The week counts what the career grew; a first score counts only what could be recent.
        long long grown = last.score < 0 ? (score <= limits.burst ? score : 0) : score - last.score;
        bool written = false;
        s.postgres.Write([&](pqxx::nontransaction& tx) {
            // No row back means the row no longer held stored.score, so nothing was written and
            // the loop reads again. A daily board passes an empty week, which makes the statement
            // skip `grown`. With a burst of 20, a first career score of 15 gives the week 15 and
            // one of 500 gives it 0; going on to 512 adds 12.
            pqxx::result r = tx.exec_prepared("score_accept", board, call.account, score, stamp,
                                              stored.score, career ? week : "", grown);
            written = !r.empty();
            // Null when no week row was touched; weekScore then stays -1 and the week is left out
            // of PutAll.
            if (written && !r[0][0].is_null()) weekScore = r[0][0].as<long long>();
        });
        if (written) break;
    }
    if (verdict == ScoreRules::Verdict::Falls || verdict == ScoreRules::Verdict::TooFast) {
        Log::Warn("refused the score " + std::to_string(score) + " of account " +
                  std::to_string(call.account) + " on " + board + ": " +
                  ScoreRules::Reason(verdict));
        throw ApiError(422, ScoreRules::Reason(verdict));
    }
    if (verdict == ScoreRules::Verdict::Accept) {
        std::vector<std::pair<std::string, long long>> standings = {{board, score}};
        if (weekScore >= 0) standings.emplace_back(week, weekScore);
        s.boards.PutAll(standings, call.account);
    }
    Reply r;
    r.body = {{"board", board}, {"score", score}};
    return r;
}

Reply ScoreRoutes::Board(Service& s, Call& call) {
    std::string board = Resolve(call.http.matches[1], s.clock.Now());
    if (board.empty()) throw ApiError(404, "no such board");
    int limit = 10;
    if (call.http.has_param("limit")) {
        try {
            limit = std::stoi(call.http.get_param_value("limit"));
        } catch (const std::exception&) {
            // Text that is not a number, or a number too big for int, becomes 0 and is answered
            // with 422 by the range check below.
            limit = 0;
        }
        if (limit < 1 || limit > 100) throw ApiError(422, "limit is from 1 to 100");
    }
    std::string around = call.http.get_param_value("around");
    if (!around.empty() && around != "me") throw ApiError(422, "around takes only me");
    std::vector<Leaderboards::Entry> entries =
        around == "me" ? s.boards.Around(board, call.account, limit) : s.boards.Top(board, limit);
    json ids = json::array();
    for (const auto& e : entries) ids.push_back(std::to_string(e.account));
    std::map<long long, std::string> names;
    // The ids go in as one JSON parameter, so a page of 100 entries needs one query. Rows may come
    // back in any order, as the map is keyed by account.
    s.postgres.Read([&](pqxx::nontransaction& tx) {
        for (const auto& row : tx.exec_prepared("account_names", ids.dump()))
            names[row[0].as<long long>()] = row[1].as<std::string>();
    });
    // Walks `entries` again to keep their order; an account without a row gets an empty name from
    // the map.
    json list = json::array();
    for (const auto& e : entries)
        list.push_back({{"rank", e.rank},
                        {"name", names[e.account]},
                        {"score", e.score},
                        {"me", e.account == call.account}});
    Reply r;
    r.body = {{"board", board}, {"entries", std::move(list)}};
    return r;
}

}  // namespace hhs
