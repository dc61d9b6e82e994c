#pragma once
// The tutorial screen: the tutorial's own board (question, word rows, hive), its level
// number, the free hint and pass buttons that the guidance reveals, the pointing hand,
// the describer bubble with its five anchors and the step control over the screen,
// and the skip control. A first run opens it at once; its end leads to the main menu
// behind the transition.
#include "game/puzzle/content/DMModel.h"

namespace hh {

struct GameContext;
class TutorialManager;

class TutorialPanel {
public:
    static void Build(GameContext& game, TutorialManager* tutorial, DMCareerInfo content);
};

}  // namespace hh
