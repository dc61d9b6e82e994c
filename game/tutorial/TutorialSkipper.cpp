/*
 * Presses its own button after a delay that every click restarts, and can end the whole tutorial
 * through the guide.
 */
#include "game/tutorial/TutorialSkipper.h"

#include "engine/core/GameObject.h"
#include "game/tutorial/TutorialGuide.h"

namespace hh {

TutorialSkipper::TutorialSkipper() {
    RegisterMethod("Step", [this] { Step(); });
}

void TutorialSkipper::Awake() {
    stepper = gameObject()->GetComponent<Button>();
    if (Button* b = stepper.get()) b->onClick.AddListener([this] { Clicked(); });
}

void TutorialSkipper::Clicked() {
    CancelInvoke("Step");
    StartTimer();
}

void TutorialSkipper::StartTimer() {
    // Cancelling first keeps at most one step pending, so quick clicks do not pile up presses.
    CancelInvoke("Step");
    Invoke("Step", stepDelay);
}

void TutorialSkipper::Step() {
    if (!gameObject()->activeInHierarchy()) {
        CancelInvoke("Step");
        return;
    }
    if (Button* b = stepper.get()) b->Press();
}

void TutorialSkipper::SkipEntireTutorial() {
    if (TutorialGuide* t = tutorialManager.get()) t->CloseTutorial();
}

}  // namespace hh
