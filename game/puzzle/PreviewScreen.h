#pragma once
// A board screen for development: plays the levels of the content one after
// another without the career around them (no profile, no map, no ads). Hives are
// built from the last to the first and played first to last; a selection whose
// letters spell a remaining word is found and its letters fly into their cells.
#include "engine/ui/Text.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardRules.h"

namespace hh {

class ContentGetter;

class PreviewScreen : public Component, public BoardRules {
public:
    Ref<Board> board;  // the board the levels are shown on (PlayOn)
    // ---- wired by the scene ----
    Ref<ContentGetter> contentGetter;
    Ref<Text> levelText;
    int startLevel = 0;  // index of the first level shown

    PreviewScreen();
    /// Shows its levels on `b`, deciding for it.
    void PlayOn(Board& b);
    /// The index of the level shown.
    int levelIndex() const { return levelIndex_; }
    /// Words found on the levels shown so far.
    int wordsFound = 0;

    void Start() override;
    /// A level screen plays with the music turned down.
    void OnEnable() override;
    void OnDisable() override;

    // ---- what it decides for the board ----
    /// A word is a remaining word spelled over that word's own tiles.
    void JudgeSelection(bool justChecking, bool coversUnfilledCells) override;
    void TakeWord() override;
    /// A second later: the next hive, or the next level.
    void OnHiveSolved() override { Invoke("HiveSolved", 1.0f); }

    // ---- the player's buttons and touches ----
    void NextLevel() { ShowLevel(levelIndex_ + 1); }
    void PreviousLevel() { ShowLevel(levelIndex_ - 1); }
    /// The board background was clicked: a final check of the selection.
    void OnMouseBackgroundClicked();

private:
    int levelIndex_ = 1;
    int levelCount() const;
    /// Shows the level with this index (wrapping around the content).
    void ShowLevel(int index);
    void HiveSolved();
    /// The remaining word the selection spells over that word's own tiles, or null.
    const WordContent* SpelledWord() const;
    const CareerContent* Career() const;
};

}  // namespace hh
