#pragma once
// The game-services account and leaderboard as the engine offers them: sign the
// local player in, report a score, list a leaderboard, show its screen. Answers
// arrive later, on the main thread, as an SDK's callbacks do. The backend that is
// active is set once at start; without one nobody is signed in and nothing is sent.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Session.h"

namespace hh {

struct LeaderboardEntry {
    int rank = 0;
    std::string name;
    int64_t score = 0;
    bool isLocalPlayer = false;
    bool isLocalRival =
        false;  // a seeded rival of the local stand-in, not a real player; `name` is its id
};

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual bool isAuthenticated() const = 0;
    virtual std::string userId() const = 0;
    virtual std::string userName() const = 0;
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    /// The boards hold other players (an online service), not only this device's.
    virtual bool hasOtherPlayers() const { return false; }
    virtual void ReportScore(int64_t score, const std::string& leaderboardId,
                             std::function<void(bool)> done) = 0;
    virtual std::vector<LeaderboardEntry> LoadScores(const std::string& leaderboardId) = 0;
    /// Once a frame on the main thread: pending answers are delivered here.
    virtual void Poll() = 0;

    /// A board's entries changed (an online answer came): a screen showing it loads it again.
    Event<const std::string&> scoresChanged;

    /// The SDK's own leaderboard screen; the scene shows it when this fires.
    Event<const std::string&> showLeaderboard;
    void ShowLeaderboardUI(const std::string& leaderboardId) {
        showLeaderboard.Invoke(leaderboardId);
    }

    static GameServices* Active() { return inUse().active_; }
    static void SetActive(GameServices* services) { inUse().active_ = services; }

private:
    /// What a session holds of this class.
    struct InUse {
        GameServices* active_ = nullptr;
    };
    static InUse& inUse() { return Session::Part<InUse>(); }
};

}  // namespace hh
