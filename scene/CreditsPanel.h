#pragma once
// The credits: who made the game and what it is made with.
namespace hh {

struct GameContext;

class CreditsPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
