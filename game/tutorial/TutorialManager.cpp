/*
 * Opens and closes the tutorial by pressing scene buttons, and on closing also resets the time
 * scale and marks the tutorial finished.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Time.h"
#include "game/app/UtilScript.h"
#include "game/state/Global.h"

namespace hh {

void TutorialManager::OpenTutorial(TutorialType _tutorialType) {
    tutorialType = _tutorialType;
    if (tutorialType != TutorialType::Game) return;
    ++openedCount;
    UtilScript::Log("TutorialManager", "OpenTutorial(Game) (the guidance steps are not built yet)");
    if (Button* b = careerContinueButton.get()) b->Press();
}

void TutorialManager::CloseTutorial() {
    if (tutorialType != TutorialType::Game) return;
    // Time scale and finished flag are set before the back button is pressed, so whatever it
    // triggers sees both.
    Time::setTimeScale(1);
    Global::setIs_tut_game_finished(1);
    UtilScript::Log("TutorialManager", "CloseTutorial()");
    if (Button* b = careerBackButton.get()) b->Press();
}

}  // namespace hh
