#pragma once
// The tutorial screen that a first run opens: how to play in three steps, and the
// buttons that finish or skip it. It holds no guided level yet: the steps are shown
// as pictures and text only.
namespace hh {

struct GameContext;
class TutorialManager;

class TutorialPanel {
public:
    static void Build(GameContext& game, TutorialManager* tutorial);
};

}  // namespace hh
