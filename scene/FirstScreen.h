#pragma once
// The first screen of the runtime: the look of the game, a title, buttons that pop,
// a scroll list and the Turkish letters. The main menu replaces it.
namespace hh {

class Scene;

class FirstScreen {
public:
    static void Build(Scene& scene);
};

}  // namespace hh
