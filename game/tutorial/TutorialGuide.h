#pragma once
// The guidance of the first-run tutorial: a numbered step machine that shows the
// describer bubble with a localized text at its anchors (fitted every frame where it
// covers nothing of the board it talks about), reveals the hint and pass buttons in
// turn, slows the game for one step and moves a pointing hand along the letters still
// to be swiped, or holds it on the button a step asks for. The tutorial level flow, the
// describer's step control (pressed by the skipper) and the opening of the tutorial
// advance it one step a call.
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/ui/Button.h"

namespace hh {

class TutorialLevelScreen;
class LanguageSetterText;
class TutorialSkipper;

class TutorialGuide : public Component {
public:
    enum class TutorialType { Game = 0 };
    TutorialType tutorialType = TutorialType::Game;

    // ---- set up in the scene ----
    Ref<TutorialSkipper> skipper;         // the describer's step control
    Ref<GameObject> stepMark;             // the bubble's sign that a tap goes on, shown with it
    Ref<GameObject> gameDescriberRoot;    // the describer, shown and hidden
    Ref<GameObject> gameDescriberObject;  // the bubble, moved onto an anchor
    Ref<Button> careerContinueButton;     // brings up the tutorial screen
    Ref<Button> careerBackButton;         // leaves it
    Ref<GameObject> gameHint,
        gamePass;                // the screen's hint and pass buttons, hidden until steps 5 and 9
    Ref<GameObject> handObject;  // the pointing hand
    Ref<GameObject> handFromBelow;  // its shape under the fingertip, pointing up at the tiles
    Ref<GameObject>
        handFromAbove;  // its shape over the fingertip, pointing down at a bottom button
    Ref<LanguageSetterText> gameDescriberText;
    Ref<TutorialLevelScreen> careerTutManager;
    std::vector<Ref<GameObject>> gameDescTranforms;  // the describer's anchors 0 to 4
    /// The steps the player reads: the step control is shown with them. At the other
    /// steps the guidance waits for the game (a level, a hive change, the end).
    std::set<int> readingSteps;

    int openedCount = 0;  // how often the tutorial was opened in this run

    TutorialGuide();

    /// A scene control that replays the tutorial.
    void OpenGameTutorial() { OpenTutorial(TutorialType::Game); }
    void OpenTutorial(TutorialType _tutorialType);
    /// Advances the step machine by one.
    void GameTutorialStep();
    /// Shows the describer at the anchor of the last step that asked for it.
    void GameTutDelayedActivater();
    /// Ends the tutorial: it is marked finished and the screen is left.
    void CloseTutorial();
    /// Gives the hand a new path (world positions); an empty one hides it. While the hand
    /// points at a button, a path is kept for when the button has been used.
    void StartHandAnim(const std::vector<Vec3>& _letterTransforms);
    /// The hand goes to the button and rests on it, pointing down.
    void PointHandAt(GameObject* button);
    /// The hint was used: a hand pointing at the hint goes back to the letters.
    void HintUsed();
    /// The hand's target becomes the next point of its path, the first after the last.
    void LetterReached();

    void Update() override;

    int gameTutStep() const { return gameTutStep_; }
    const std::vector<Vec3>& handPath() const { return letterTransforms; }
    bool handMoving() const { return letterHandReady; }
    float handSpeed() const { return handSpeed_; }
    float handReach() const { return distanceToLetter; }
    /// The button the hand rests on, or null while it goes over the letters.
    const GameObject* handButton() const { return handButton_.get(); }
    /// The anchor the describer was last shown at (-1 before the first).
    int describerAnchor() const { return describerAnchor_; }
    /// Moves the shown describer to where it covers nothing the player is to look at.
    void FitDescriber();

    void LateUpdate() override;

private:
    void ShowDescriberAt(int anchor);
    void MoveDescriberTo(int anchor);
    void HideDescriber();
    static void SetShown(const Ref<GameObject>& object, bool shown);
    /// The step control is shown at the steps the player reads.
    void ShowStepControl(int step);
    /// The hand takes this path, in the shape that points up at tiles or down at a button.
    void FollowPath(const std::vector<Vec3>& path, bool pointingDown);
    /// The hand shows while it has a way, except over the letters at a step the player reads.
    void ShowHand();
    /// A hand pointing at a button goes back to the letters' path.
    void ReleaseHand();
    /// What the describer is to keep clear: the board, the buttons shown, the hand on its button.
    std::vector<Rect> DescriberKeepClear() const;
    /// The gap between the describer and what it keeps clear, in world pixels.
    float DescriberGap() const;
    /// Where the hand goes over the tiles, which the describer had better leave free.
    std::vector<Rect> HandWay() const;

    int tempI = 0;
    std::vector<Vec3> letterTransforms;
    std::vector<Vec3> lettersPath_;  // the letters' path, kept while the hand points at a button
    Ref<GameObject> handButton_;
    int describerAnchor_ = -1;
    Vec3 newLetterTarget{};
    int currentLetterIndex = 0;
    bool letterHandReady = false;
    float handSpeed_ = 3;
    float distanceToLetter = 2;
    static constexpr int finalStep = 11;
    /// The bubble's sizes, tried in turn until one stands clear near its anchor.
    static constexpr float describerScales[] = {1, 0.9f, 0.8f, 0.75f};
    /// The bubble is never drawn smaller than this many pixels a canvas unit (its text
    /// stays readable): on a short window it stands at full size farther away instead.
    static constexpr float smallestDescriberScale = 0.5f;
    static constexpr float farewellSeconds = 1.5f;  // the last line shows this long
    static constexpr float describerGap =
        12;  // kept between the describer and what it keeps clear, canvas units  // the step that
             // closes the tutorial
    int gameTutStep_ = -1;
};

}  // namespace hh
