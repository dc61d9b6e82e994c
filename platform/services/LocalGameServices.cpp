/*
 * Answers the game-services interface from two SQLite tables, one for the account and one for
 * scores keyed by board and player. ReportScore stores nothing until Authenticate has succeeded;
 * LoadScores works before that, but marks no row as the local player. The database work runs
 * inside the call, while the callbacks wait in a queue until Poll delivers them. LoadScores also
 * writes, since it brings the board's rival rows up to date before reading them.
 */
#include "platform/services/LocalGameServices.h"

#include <sqlite3.h>

#include <algorithm>
#include <random>

#include "engine/core/Log.h"

namespace hh {

namespace {

/// A prepared statement that finalizes itself; values are always bound, never spliced into SQL.
class Statement {
public:
    // A failed prepare leaves s_ null, which turns Bind into a no-op and makes Row and Run return
    // false, so chained calls need no check in between.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) {
            Log::Error("LocalGameServices", sqlite3_errmsg(db));
            s_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return s_ != nullptr; }
    // Parameters count from 1, while the columns read by Text and Int count from 0.
    // SQLITE_TRANSIENT makes SQLite copy the text, so v need not outlive the call.
    Statement& Bind(int i, const std::string& v) {
        if (s_) sqlite3_bind_text(s_, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, int64_t v) {
        if (s_) sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    // False means either the end of the rows or an error; the two are not told apart.
    bool Row() { return s_ && sqlite3_step(s_) == SQLITE_ROW; }
    bool Run() { return s_ && sqlite3_step(s_) == SQLITE_DONE; }
    std::string Text(int c) const {
        auto* t = sqlite3_column_text(s_, c);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    int64_t Int(int c) const { return sqlite3_column_int64(s_, c); }

private:
    sqlite3_stmt* s_ = nullptr;
};

/// The board's player id of a rival.
std::string RivalPlayer(const std::string& id) { return "rival-" + id; }

std::string NewPlayerId() {
    std::random_device rd;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id = "local-";
    for (int i = 0; i < 12; ++i) id += "0123456789abcdef"[hex(rd)];
    return id;
}

}  // namespace

// db_ is tested first, so a null database runs no SQL and leaves ready_ false. The primary key on
// board and player is what the ON CONFLICT clauses further down rely on.
LocalGameServices::LocalGameServices(sqlite3* db, SignIn outcome, std::string playerName,
                                     std::vector<Rival> rivals)
    : db_(db), outcome_(outcome), rivals_(std::move(rivals)), name_(std::move(playerName)) {
    ready_ =
        db_ && Exec(
                   "CREATE TABLE IF NOT EXISTS gs_account(id TEXT PRIMARY KEY, name TEXT NOT NULL);"
                   "CREATE TABLE IF NOT EXISTS gs_scores(board TEXT NOT NULL, player TEXT NOT "
                   "NULL, name TEXT NOT NULL,"
                   " score INTEGER NOT NULL, rival INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(board, "
                   "player));");
    if (!ready_) Log::Error("LocalGameServices", "no database: nobody can sign in");
}

// The match is exact and case-sensitive; on unknown text, out keeps its value.
bool LocalGameServices::ParseSignIn(const std::string& text, SignIn& out) {
    if (text == "succeed") out = SignIn::Succeed;
    else if (text == "fail") out = SignIn::Fail;
    else if (text == "cancel") out = SignIn::Cancel;
    else return false;
    return true;
}

bool LocalGameServices::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    Log::Error("LocalGameServices", message ? message : sqlite3_errmsg(db_));
    sqlite3_free(message);
    return false;
}

// A stored account wins over the name given to the constructor: name_ is replaced by the one on
// file. The given name is used only when a new account is inserted.
bool LocalGameServices::LoadOrMakeAccount() {
    Statement read(db_, "SELECT id, name FROM gs_account LIMIT 1");
    if (read.Row()) {
        id_ = read.Text(0);
        name_ = read.Text(1);
        return true;
    }
    id_ = NewPlayerId();
    return Statement(db_, "INSERT INTO gs_account(id, name) VALUES(?1, ?2)")
        .Bind(1, id_)
        .Bind(2, name_)
        .Run();
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    // The order of the tests matters: with a Fail or Cancel setting, LoadOrMakeAccount is not
    // reached and no account is created.
    bool ok = ready_ && outcome_ == SignIn::Succeed && LoadOrMakeAccount();
    if (outcome_ == SignIn::Cancel)
        Log::Info("LocalGameServices", "sign-in cancelled by the player");
    else if (!ok) Log::Info("LocalGameServices", "sign-in failed");
    else Log::Info("LocalGameServices", "signed in as the local account " + name_);
    // A sign-in is kept: a later attempt that fails reports false but does not sign the player
    // out.
    authenticated_ = authenticated_ || ok;
    Later(std::move(done), ok);
}

void LocalGameServices::ReportScore(int64_t score, const std::string& board,
                                    std::function<void(bool)> done) {
    // Only the best score stays: with 500 stored, a report of 300 leaves 500 and one of 700
    // replaces it. Both count as success, and both refresh the name.
    bool ok =
        authenticated_ &&
        Statement(db_,
                  "INSERT INTO gs_scores(board, player, name, score) VALUES(?1, ?2, ?3, ?4)"
                  " ON CONFLICT(board, player) DO UPDATE SET name = ?3, score = MAX(score, ?4)")
            .Bind(1, board)
            .Bind(2, id_)
            .Bind(3, name_)
            .Bind(4, score)
            .Run();
    Later(std::move(done), ok);
}

void LocalGameServices::SeedRivals(const std::string& board) {
    std::vector<std::string> gone;
    {
        // Names are collected first and deleted afterwards; the inner block finalizes this query
        // before the deletes change the table it reads.
        Statement listed(db_, "SELECT player FROM gs_scores WHERE board = ?1 AND rival = 1");
        listed.Bind(1, board);
        while (listed.Row()) {
            std::string player = listed.Text(0);
            auto given = [&](const Rival& r) { return RivalPlayer(r.id) == player; };
            if (std::none_of(rivals_.begin(), rivals_.end(), given)) gone.push_back(player);
        }
    }
    for (const std::string& player : gone)
        Statement(db_, "DELETE FROM gs_scores WHERE board = ?1 AND player = ?2 AND rival = 1")
            .Bind(1, board)
            .Bind(2, player)
            .Run();
    // A rival's score is overwritten, not maximised: 900 on the board and 400 in the list gives
    // 400. The closing WHERE leaves a row alone if it has the same key but is not a rival's.
    for (const Rival& r : rivals_)
        Statement(
            db_,
            "INSERT INTO gs_scores(board, player, name, score, rival) VALUES(?1, ?2, ?3, ?4, 1)"
            " ON CONFLICT(board, player) DO UPDATE SET name = ?3, score = ?4 WHERE rival = 1")
            .Bind(1, board)
            .Bind(2, RivalPlayer(r.id))
            .Bind(3, r.id)
            .Bind(4, r.score)
            .Run();
}

std::vector<LeaderboardEntry> LocalGameServices::LoadScores(const std::string& board) {
    std::vector<LeaderboardEntry> entries;
    if (!ready_) return entries;
    SeedRivals(board);
    Statement q(db_,
                "SELECT player, name, score, rival FROM gs_scores WHERE board = ?1 ORDER BY score "
                "DESC, name");
    q.Bind(1, board);
    while (q.Row()) {
        LeaderboardEntry e;
        // The rank is the position in the list, so two equal scores get ranks 1 and 2, ordered by
        // name.
        e.rank = int(entries.size()) + 1;
        e.isLocalPlayer = authenticated_ && q.Text(0) == id_;
        e.name = q.Text(1);
        e.score = q.Int(2);
        e.isLocalRival = q.Int(3) != 0;
        entries.push_back(std::move(e));
    }
    // A signed-in player who has not scored yet still sees where they start.
    bool listed = std::any_of(entries.begin(), entries.end(),
                              [](const LeaderboardEntry& e) { return e.isLocalPlayer; });
    // The extra entry goes last, so after five rows it has rank 6, and it is not written to the
    // table.
    if (authenticated_ && !listed) {
        LeaderboardEntry e;
        e.rank = int(entries.size()) + 1;
        e.name = name_;
        e.isLocalPlayer = true;
        entries.push_back(std::move(e));
    }
    return entries;
}

void LocalGameServices::Later(std::function<void(bool)> done, bool result) {
    if (done) answers_.emplace_back(std::move(done), result);
}

void LocalGameServices::Poll() {
    // Answers given while delivering wait for the next poll, as an SDK's would.
    auto due = std::move(answers_);
    // A moved-from deque has no guaranteed content, so it is cleared explicitly. Callbacks that
    // queue new answers add to answers_, not to the list being walked.
    answers_.clear();
    for (auto& [done, result] : due) done(result);
}

}  // namespace hh
