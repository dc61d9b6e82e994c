#pragma once
// The tutorial level screen: plays the tutorial content's levels like career levels
// (letter selection, word checks, word rows, hive changes, hints and passes), but its
// level number starts at 1 at every showing and is never stored, hints and passes are
// free and touch no stock, and nothing of the career moves. It drives the guidance:
// the creation of levels 2 and 3, every hive change and the end of the content are
// guidance steps, and the hand is aimed at the letters still to be found.
#include "engine/ui/Text.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardRules.h"

namespace hh {

class TutorialGuide;

class TutorialLevelScreen : public Component, public BoardRules {
public:
    Ref<Board> board;  // the board the tutorial is played on (PlayOn)
    // ---- wired by the scene ----
    ContentBook gameData;  // the tutorial content
    Ref<Text> levelText;
    Ref<TutorialGuide> tutorialManager;

    TutorialLevelScreen();
    /// Plays the tutorial on `b`, deciding for it.
    void PlayOn(Board& b);
    /// The number of the level in play, from 1.
    int levelIndex() const { return levelIndex_; }

    void OnEnable() override;
    void OnDisable() override;

    // ---- what it decides for the board ----
    void JudgeSelection(bool justChecking, bool /*coversUnfilledCells*/) override {
        board->CheckSpelledWord(justChecking);
    }
    void TakeWord() override;
    void OnHiveSolved() override { HiveSolved(); }
    /// The board opens; a hint tapped while it was shut is used now.
    void OnInputOpened() override { UseWaitingHint(); }
    /// The hive in play has its word rows: the hand points at them, a waiting hint is used.
    void OnLevelHivesBuilt() override;

    // ---- the player's buttons and touches: free hints and passes ----
    void OnMouseBackgroundDown() { board->CheckOnBackground(); }
    void OnMouseBackgroundClicked() {
        if (board->refs.wordCheckOnBackgroundClick) OnMouseBackgroundDown();
    }
    void UseHint();
    void UsePass() { WordFoundAll(true, false); }

    // ---- what the guidance asks ----
    /// Where the describer may stand: the screen below the question's top (world space).
    Rect DescriberArea() const;
    /// What of the board the describer keeps clear (world space): the question, the word rows
    /// in use, and every hive of the level where it rests in play and where it waits, as the
    /// layout plans them (so a hive still sliding or popping in counts where it will be).
    void AddBoardRects(std::vector<Rect>& out) const;
    /// Aims the hand at the tiles of the cells not yet found by the player, in row order.
    void SetHandAnim();

private:
    int levelIndex_ = 1;
    int currentWordIndex = 0;   // words found in the hive in play
    int solvedHives_ = 0;       // of the level in play: the hive in play is the next of the level's
    bool hintWaiting_ = false;  // the hint was tapped while the board was shut

    /// The tutorial of the language in effect, or null for a language without one.
    const CareerContent* GetCareer() const;
    int levelCount() const;
    void OpenLevel(bool isPassUsed);
    void ClearBeforeCreatingLevel();
    void CreateLevel();
    /// Past the last level: the board empties as a passed level's does, the hand stops and
    /// the guidance takes its step.
    void FinishContent();
    void HiveSolved();
    /// The hive that slid into play gets the hand and a guidance step.
    void SecondHive();
    /// The screen takes input (at the end of its opening clip): the gate opens and the
    /// describer shows.
    void TutReady();
    void WordFound(const WordContent& word);
    void WordFoundRandom();
    void WordFoundRandomFinal() { board->HintRandomCell(); }
    void WordFoundAll(bool isPassUsed, bool byPassNetwork);
    /// A hint tapped while the board was shut is used once it is open with its word rows.
    void UseWaitingHint();
};

}  // namespace hh
