#pragma once
// The board of a puzzle screen: hives, the tiles of the hive in play by name, the
// player's selection and the word it spells, the word rows, the flight of found
// letters into their cells and the count of landed letters, and the effects of a
// found word or a hint. Whether a selection is a word, and what follows a solved
// hive, are the six overridable operations the screens replace.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/ContentRecords.h"
#include "game/puzzle/BoardLiveState.h"
#include "game/puzzle/BoardSceneRefs.h"

namespace hh {

class HivePattern;
class Letter;
class LetterHolder;

class Board : public Component {
public:
    BoardSceneRefs refs;  // wired by the scene that builds the board

    /// The board as it is now; only the board and the screens that extend it change it.
    const BoardLiveState& live() const { return live_; }
    int hiveIndexLatest() const { return int(live_.hivePatterns.size()) - 1; }
    int hiveIndexBeforeLatest() const { return int(live_.hivePatterns.size()) - 2; }

    Board();

    // ---- overridable ----
    virtual void HiveReady() {}
    virtual void NotifyRaycast() {}
    virtual void HiveSolvedRepeater() {}
    virtual void HiveSolved() {}
    virtual void WordCheck(bool /*justChecking*/, bool /*isLastWord*/) {}
    virtual void WordCheckTrue() {}
    /// The word rows of the hive in play are built.
    virtual void WordRowsBuilt() {}
    /// The hint effect has arrived (the screens complete a random cell).
    virtual void WordFoundRandomFinalAnim();

    // ---- board ----
    void CalculateLetterHolderValues();
    void CreateHive(const HiveContent& dataModel, bool isPrimary, bool isSinglePrimary);
    /// Takes the words by value: callers pass the words of a queued hive, and the queue is emptied
    /// here.
    void CreateWordHolders(std::vector<WordContent> _words);
    void CreateWordHolder(const WordContent& word, GameObject* spawnPos);
    void CreateWordHolderSpacer(GameObject* spawnPos, const std::string& name);
    void LetterInput(const std::string& raw);
    void LetterSelect(Letter* letter, const std::string& raw);
    void LetterDeSelect(const std::string& raw);
    void UpdateEnteredText(bool erase);
    void WordCheckWrong();
    /// A final check found no word: the tiles shake, the lose effect plays, the selection clears.
    void RejectWord();
    /// Moves `g` so that it, and `rise` more above it, lie on the screen.
    void KeepOnScreen(GameObject& g, float rise) const;
    void WordFoundFinal(const WordContent& word);
    void WordFoundAllFinal();
    Transform* GetLetterHolderTransform(const WordContent& word, const std::string& seq);
    void NotifyHiveReadyTime(float readyTime, bool isPrimary, bool isPrimarySingle);
    void NotifyWordReady(const WordContent& word, int letterIndex);
    void NotifyLetterReady();
    void AnimLetterFound();
    void AnimFireworks();
    void AnimHintUsed(Vec3 targetPos);
    void SetLastLetterPosition(Vec3 vector3) { live_.lastLetterVector = vector3; }
    /// Counts a tile of the hive in play under its name; false when the name is taken.
    bool AddTileInPlay(Letter* tile);
    /// Opens the input to the player (false) or closes it while tiles move (true).
    void SetWaiting(bool waiting) { live_.isWaitingActive = waiting; }
    /// Lays the word rows out with cells of this width, this many to a row, instead of
    /// measuring the canvas (a board shown at a fixed size).
    void SetRowCapacity(float cellWidth, int cellsPerRow);

    void Awake() override;
    void Start() override;

    /// Number of cells not yet filled by a found word.
    int UnfilledCells() const;

    // The hive sequence both level screens share: hives are built from the last of a
    // level to the first, each once the one before it is ready, and played first to last.
    /// Queues a level's hives and builds the first one (waiting, or in play if it is the only one).
    void BuildLevelHives(const std::vector<HiveContent>& hives);
    /// Empties the board: selection, entered word, word rows, hives and pending calls.
    void ClearBoard();

    /// Every cell of the word is open (found, or filled by hints).
    bool EveryCellOpen(int wordId) const;

protected:
    /// The board's state, for the screens that extend it.
    BoardLiveState& liveState() { return live_; }
    /// One hive is ready: builds the next waiting one, the one in play, or opens the input.
    void BuildNextQueuedHive();
    /// The hive in play is solved: it goes, the one behind it slides into play with its words.
    void ChangeToNextHive();
    // What the career and the tutorial screens check and hint alike.
    /// The first remaining word that the selection spells, or null.
    const WordContent* SpelledWord() const;
    /// A spelled word is taken (WordCheckTrue) when the selection covers every open cell, runs
    /// along the word's own path or tiles, or is the hive's only word; spelled over another
    /// word's tiles it is refused with a notification; anything else is refused unless
    /// `justChecking`.
    void CheckSpelledWord(bool justChecking);
    /// The selection is taken: the hive's last word completes the hive (WordFoundAllFinal);
    /// another spelled word is counted in `foundInHive`, its tiles are marked found and leave the
    /// selection, and it is returned for the screen to complete.
    std::optional<WordContent> TakeSpelledWord(int& foundInHive);
    /// A touch on the board's background checks the selection, unless a tile of it is already
    /// found.
    void CheckOnBackground();
    /// True when some word cell is still empty; otherwise the player is told no hint can be used.
    bool CellLeftForHint();
    /// Sends the hint's effect to a random empty cell (first letters first); the cell, or null.
    LetterHolder* HintRandomCell();
    /// A word whose last closed cell a hint has just opened is found, as a traced word is.
    void TakeWordOpenedByHints(int wordId);

private:
    /// Loads the praise pictures of the language in effect (kept once loaded).
    void PreloadPraise();
    void RemoveLastSelected();
    void StartFlight(const WordContent& word, int index);
    BoardLiveState live_;
};

/// Splits a tile list ("2_3-3_3") or a tile name ("2_3").
std::vector<std::string> SplitNames(const std::string& s, char sep = '-');

}  // namespace hh
