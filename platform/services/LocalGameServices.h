#pragma once
// A local stand-in for the game-services SDK. The account and the leaderboards
// live in the profile's SQLite database; whether a sign-in succeeds, fails or is
// cancelled is a setting, so every path of the game can be tried. Each board holds
// the rivals it is given, marked as local, so a list is never empty: their name on
// the board is their id (the game names them in the player's language), and rivals
// of an earlier list that it no longer holds leave the boards. An account made
// without a name keeps an empty one, which the game shows in the player's language.
#include <deque>
#include <string>

#include "engine/app/GameServices.h"

struct sqlite3;

namespace hh {

class LocalGameServices : public GameServices {
public:
    enum class SignIn { Succeed, Fail, Cancel };
    struct Rival {
        std::string id;
        int64_t score = 0;
    };
    /// `db` stays open for the life of this object; tables are made when missing.
    LocalGameServices(sqlite3* db, SignIn outcome, std::string playerName,
                      std::vector<Rival> rivals);
    static bool ParseSignIn(const std::string& text, SignIn& out);

    bool isAuthenticated() const override { return authenticated_; }
    std::string userId() const override { return authenticated_ ? id_ : ""; }
    std::string userName() const override { return authenticated_ ? name_ : ""; }
    void Authenticate(std::function<void(bool)> done) override;
    void ReportScore(int64_t score, const std::string& leaderboardId,
                     std::function<void(bool)> done) override;
    std::vector<LeaderboardEntry> LoadScores(const std::string& leaderboardId) override;
    void Poll() override;

private:
    bool Exec(const char* sql);
    bool LoadOrMakeAccount();
    /// The board's rivals become the ones given: new ones come in, ones not given leave.
    void SeedRivals(const std::string& board);
    void Later(std::function<void(bool)> done, bool result);

    sqlite3* db_;
    SignIn outcome_;
    std::vector<Rival> rivals_;
    std::string id_, name_;
    bool authenticated_ = false;
    bool ready_ = false;
    std::deque<std::pair<std::function<void(bool)>, bool>> answers_;
};

}  // namespace hh
