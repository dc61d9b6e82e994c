#pragma once
// The whole game as one scene: the app controller and the services on the root, the
// screens as panels (main menu, level, map, market, wheel, settings, credits,
// tutorial), the shared popups on the top-order canvas, the leaderboard, the screen
// transition and the notifications over everything. The main menu shows first.
#include "game/content/ContentRecords.h"

namespace hh {

class AutoPlayer;
class Scene;

class GameScene {
public:
    /// Builds the game on the career content (without it the level screen says there are no
    /// levels) and the tutorial content (without it the tutorial has no levels to play).
    static void Build(Scene& scene, ContentBook content = {}, ContentBook tutorial = {});
    /// Puts the built-in player on the game, bound to its screens and buttons; null without a game.
    static AutoPlayer* AttachAutoPlayer(Scene& scene, int levels);
};

}  // namespace hh
