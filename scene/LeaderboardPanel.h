#pragma once
// The leaderboard screen: a card over a dimmed screen with the ranks, names and
// scores of the board, the player's row in amber, and a close button.
namespace hh {

class GameObject;
class LeaderboardView;

class LeaderboardPanel {
public:
    static constexpr int rowCount = 10;
    /// Adds the hidden panel to `root`; the view lives on `root` so it hears the services while
    /// hidden.
    static LeaderboardView* Build(GameObject* root);
};

}  // namespace hh
