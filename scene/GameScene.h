#pragma once
// The whole game as one scene: the app controller and the services on the root, the
// screens as panels (main menu, level, map, market, wheel, settings, credits,
// tutorial), the shared popups on the top-order canvas, the leaderboard, the screen
// transition and the notifications over everything. The main menu shows first.
namespace hh {

class Scene;

class GameScene {
public:
    static void Build(Scene& scene);
};

}  // namespace hh
