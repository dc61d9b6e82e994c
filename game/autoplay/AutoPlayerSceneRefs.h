#pragma once
// What a scene builder wires into the built-in player: the screens it watches and the
// buttons it presses, as a finger would.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hh {

class Board;
class CareerMap;
class SpinWheel;
class TutorialGuide;

struct AutoPlayerSceneRefs {
    /// Something that comes up and the button that puts it away.
    struct Dismisser {
        Ref<GameObject> whenShown;
        Ref<Button> press;
    };
    Ref<Board> careerBoard;  // the board of the career level screen
    Ref<GameObject> levelScreen, menuScreen, noPanel, transition;
    Ref<Button> playButton, hintButton, passButton;
    std::vector<Dismisser> dismissers;
    // The way to the market and through it: the out-of-stock popup's market option, the
    // market's tabs (passes, hints), plus, buy and back, and the gain popup's ok.
    Ref<GameObject> noLeftPopup, marketScreen, gainPopup;
    Ref<Button> noLeftMarket, marketPlus, marketBuy, marketBack, gainOk;
    Ref<Button> marketTabs[2];
    Ref<GameObject> adsOverlay;  // where ads show: an interstitial is closed once it may be
    Ref<Button> noLeftVideo;     // the out-of-stock popup's rewarded video option
    // The tutorial screen, its board and guidance, and what it is played with.
    Ref<GameObject> tutorialScreen, tutorialStepControl;
    Ref<Board> tutorialBoard;
    Ref<TutorialGuide> tutorial;
    Ref<Button> tutorialStepButton, tutorialHintButton, tutorialPassButton;
    // The rating request of a level start, answered with Later.
    Ref<GameObject> ratePopup;
    Ref<Button> rateLater;
    Ref<CareerMap> careerMap;
    Ref<Button> mapPlayButton;  // the current chapter's popup: play
    // The reward wheel: its screen, the wheel, its spin button, and the menu's wheel button and
    // badge.
    Ref<GameObject> wheelScreen;
    Ref<SpinWheel> wheel;
    Ref<Button> wheelSpin, menuWheel;
    Ref<Text> menuSpinBadge;
};

}  // namespace hh
