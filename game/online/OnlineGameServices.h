#pragma once
// The game's own online service behind the game-services interface. It signs in by
// the device's id (the token it gets is kept in the secured profile), sends the career
// score and lists real players. Offline first: while the service does not answer, the
// local stand-in it wraps signs in and keeps its boards as before, the latest score
// waits and goes when the service answers, and the player hears of a failure once.
// It owns the cloud save, which syncs once signed in.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/GameServices.h"
#include "game/online/CloudSave.h"
#include "game/online/ServicesLink.h"

namespace hh {

class OnlineGameServices : public GameServices {
public:
    /// `local` stays alive as long as this (the fallback and the local boards).
    OnlineGameServices(std::string url, GameServices& local);
    ~OnlineGameServices() override;

    bool isAuthenticated() const override { return online_ || local_.isAuthenticated(); }
    std::string userId() const override;
    std::string userName() const override;
    void Authenticate(std::function<void(bool)> done) override;
    void ReportScore(int64_t score, const std::string& leaderboardId,
                     std::function<void(bool)> done) override;
    /// The last answer of the service for the board (fetched again now), or the local
    /// board until one came.
    std::vector<LeaderboardEntry> LoadScores(const std::string& leaderboardId) override;
    void Poll() override;

    bool online() const { return online_; }
    bool hasOtherPlayers() const override { return online_; }
    CloudSave& save() { return save_; }
    ServicesLink& link() { return link_; }
    /// The service's board for a leaderboard id of the game: "week" for one ending in week, else
    /// "career".
    static std::string BoardOf(const std::string& leaderboardId);
    /// After a link code moved this device: the new account's token and name.
    void TakeAccount(const std::string& account, const std::string& token, const std::string& name);
    /// "Enter a code": once signed in, this device joins the code's account and takes its save.
    void EnterLinkCode(const std::string& code, std::function<void(bool)> done);
    /// "Use on another device": a code for this account ("" when the service did not answer).
    void MakeLinkCode(std::function<void(const std::string&)> done);
    /// The run ends: the save and the score go now (the caller polls while busy()).
    void AtExit();
    bool busy() const { return signingIn_ || link_.pending() > 0 || save_.wanted(); }

private:
    void SignIn(bool retriedWithNewDevice);
    void FinishSignIn(bool ok);
    void SendScore();
    void FetchBoard(const std::string& board);
    void TellOfflineOnce();
    double Now() const;

    ServicesLink link_;
    GameServices& local_;
    CloudSave save_;
    bool online_ = false, signingIn_ = false, toldOffline_ = false, startedSignIn_ = false;
    std::string account_, name_;
    std::vector<std::function<void(bool)>> waitingSignIn_;
    std::vector<std::function<void()>> afterSignIn_;  // what waits for the service's account
    int64_t pendingScore_ = -1;  // the latest career score not yet taken by the service
    bool sendingScore_ = false;
    double retryAt_ = 0;  // when a score or sign-in that found no service is tried again
    std::map<std::string, std::vector<LeaderboardEntry>> boards_;
    std::map<std::string, bool> fetching_;
    std::set<std::string> asked_;  // the boards the game has shown
};

}  // namespace hh
