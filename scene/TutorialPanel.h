#pragma once
// The tutorial screen: the tutorial's own board (question, word rows, hive), its level
// number, the free hint and pass buttons that the guidance reveals, the pointing hand,
// the describer bubble with its five anchors and the step control over the screen,
// and the skip control. A first run opens it at once; its end leads to the main menu
// behind the transition.
#include "game/content/ContentRecords.h"

namespace hh {

struct GameContext;
class TutorialGuide;

class TutorialPanel {
public:
    static void Build(GameContext& game, TutorialGuide* tutorial, ContentBook content);
};

}  // namespace hh
