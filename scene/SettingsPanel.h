#pragma once
// The settings screen: the sound and music switches, the language, the tutorial
// again, rating, the credits, the legal pages, the version and leaving the game.
namespace hh {

struct GameContext;

class SettingsPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
