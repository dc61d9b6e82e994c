#pragma once
// What a screen decides about the board it plays on: whether the selection is a word, what
// taking a word means, and what follows a solved hive (and, when it was the level's last,
// a solved level). The board asks at the moments of its own flow; the screen answers with
// the board's operations (Board::CheckSpelledWord, TakeSpelledWord, CompleteWord,
// BringNextHive, ...). The optional hooks tell the screen of steps it may want to follow.

namespace hh {

class BoardRules {
public:
    virtual ~BoardRules() = default;

    /// Is the selection a word? The screen takes it (TakeWord) or refuses it (Board::RejectWord).
    /// `justChecking`: asked on the way (a tile added, a finger lifted), when a selection that
    /// is no word is left as it is. `coversUnfilledCells`: the selection is as long as the cells
    /// still to fill.
    virtual void JudgeSelection(bool justChecking, bool coversUnfilledCells) = 0;
    /// The selection is a word (traced, or opened whole by hints): the screen takes it.
    virtual void TakeWord() = 0;
    /// Every cell of the hive in play is filled: the hive is solved, and the level with it when
    /// the hive was its last (Board::LastHiveInPlay). The screen goes on from here.
    virtual void OnHiveSolved() = 0;

    /// The board has opened its input to the player.
    virtual void OnInputOpened() {}
    /// The hives of a level of several are built, the one in play with its word rows.
    virtual void OnLevelHivesBuilt() {}
    /// The word rows of the hive in play are built.
    virtual void OnWordRowsBuilt() {}
};

}  // namespace hh
