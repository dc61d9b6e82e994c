#pragma once
// The main menu: the counters and the settings button in the top bar, the player and
// the score, the logo over a small honeycomb, the next level and its section, the
// play button, the row of round buttons and the legal links.
namespace hh {

struct GameContext;

class MainMenuPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
