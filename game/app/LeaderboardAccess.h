#pragma once
// The leaderboard of the game services: the career score reported while signed in, and the
// board opened (signing in first when needed; a failed sign-in is told, so the button is
// never left dead).
namespace hh {

class AppController;

class LeaderboardAccess {
public:
    explicit LeaderboardAccess(AppController& owner) : owner_(owner) {}
    /// Sends the profile's score to the board, when an account is signed in.
    void ReportScore();
    void Open();

private:
    AppController& owner_;  // answers the services' late calls while it lives
};

}  // namespace hh
