#pragma once
// The first-run tutorial. Until its steps are built this only records and logs
// that it was opened, so the launch sequence can start it.
#include "engine/core/Component.h"

namespace hh {

class TutorialManager : public Component {
public:
    enum class TutorialType { Game = 0 };
    TutorialType tutorialType = TutorialType::Game;
    int openedCount = 0;
    void OpenTutorial(TutorialType type);
};

}  // namespace hh
