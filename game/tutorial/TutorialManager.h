#pragma once
// The first-run tutorial. Until its guidance steps are built it only brings up the
// tutorial screen (its continue button) and, when the tutorial closes, marks it
// finished and leaves the screen (its back button), logging what it was asked.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace hh {

class TutorialManager : public Component {
public:
    enum class TutorialType { Game = 0 };
    TutorialType tutorialType = TutorialType::Game;
    Ref<Button> careerContinueButton;  // brings up the tutorial screen
    Ref<Button> careerBackButton;      // leaves it
    int openedCount = 0;

    /// A scene control that replays the tutorial.
    void OpenGameTutorial() { OpenTutorial(TutorialType::Game); }
    void OpenTutorial(TutorialType _tutorialType);
    /// Ends the tutorial: it is marked finished and the screen is left.
    void CloseTutorial();
};

}  // namespace hh
