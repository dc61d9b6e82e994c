#pragma once
// The describer's step control: the button on its own object. Shown, it presses
// itself 5 s after the last press, so a player who only reads still moves on; it
// also ends the whole tutorial for a skip control of the scene.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace hh {

class TutorialGuide;

class TutorialSkipper : public Component {
public:
    Ref<TutorialGuide> tutorialManager;
    static constexpr float stepDelay = 5;

    TutorialSkipper();
    void Awake() override;
    void OnEnable() override { StartTimer(); }

    /// A press, by hand or by Step: the 5 s count starts again.
    void Clicked();
    void StartTimer();
    /// Presses the step control while it is shown; hidden, it only stops counting.
    void Step();
    /// No step is pending any more.
    void Deactivate() { CancelInvoke("Step"); }
    void SkipEntireTutorial();

private:
    Ref<Button> stepper;
};

}  // namespace hh
