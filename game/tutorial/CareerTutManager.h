#pragma once
// The tutorial level screen: plays the tutorial content's levels like career levels
// (letter selection, word checks, word rows, hive changes, hints and passes), but its
// level number starts at 1 at every showing and is never stored, hints and passes are
// free and touch no stock, and nothing of the career moves. It drives the guidance:
// the creation of levels 2 and 3, every hive change and the end of the content are
// guidance steps, and the hand is aimed at the letters still to be found.
#include "engine/ui/Text.h"
#include "game/puzzle/ManagerBase.h"

namespace hh {

class TutorialManager;

class CareerTutManager : public ManagerBase {
public:
    DMCareerInfo gameData;  // the tutorial content
    Ref<Text> levelText;
    int currentWordIndex = 0;
    Ref<TutorialManager> tutorialManager;

    CareerTutManager();
    /// The tutorial of the language in effect, or null for a language without one.
    const DMCareer* GetCareer() const;

    void OnEnable() override;
    void OnDisable() override;

    void HiveReady() override;
    void NotifyRaycast() override { liveState().isWaitingActive = false; }
    void HiveSolvedRepeater() override { HiveSolved(); }
    void HiveSolved() override;
    void WordCheck(bool justChecking, bool /*isLastWord*/) override { CheckSpelledWord(justChecking); }
    void WordCheckTrue() override;

    void OpenLevel(bool isPassUsed);
    void ClearBeforeCreatingLevel();
    void CreateLevel();
    void WordFound(const DMWord& word);
    void OnMouseBackgroundDown() { CheckOnBackground(); }
    void OnMouseBackgroundClicked() {
        if (refs.wordCheckOnBackgroundClick) OnMouseBackgroundDown();
    }

    // ---- free hints and passes ----
    void UseHint();
    void WordFoundRandom();
    void WordFoundRandomFinal() { HintRandomCell(); }
    void UsePass() { WordFoundAll(true, false); }
    void WordFoundAll(bool isPassUsed, bool byPassNetwork);

    /// Aims the hand at the tiles of the cells not yet found by the player, in row order.
    void SetHandAnim();
    /// The hive that slid into play gets the hand and a guidance step.
    void SecondHive();
    /// The screen takes input: the gate opens and the describer shows.
    void TutReady();

    int levelCount() const;
};

}  // namespace hh
