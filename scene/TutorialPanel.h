#pragma once
// The tutorial screen that a first run opens: how to play in three steps, and the
// buttons that finish or skip it. The tutorial issue plays its guided level here.
namespace hh {

struct GameContext;
class TutorialManager;

class TutorialPanel {
public:
    static void Build(GameContext& game, TutorialManager* tutorial);
};

}  // namespace hh
