#include "game/tutorial/TutorialManager.h"

#include "game/app/UtilScript.h"

namespace hh {

void TutorialManager::OpenTutorial(TutorialType type) {
    tutorialType = type;
    ++openedCount;
    UtilScript::Log("TutorialManager", "OpenTutorial(Game) (the tutorial's steps are not built yet)");
}

}  // namespace hh
