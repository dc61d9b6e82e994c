#pragma once
// The board of a puzzle screen: hives, the tiles of the hive in play by name, the
// player's selection and the word it spells, the word rows, the flight of found
// letters into their cells and the count of landed letters, and the effects of a
// found word or a hint. What a selection counts as and what follows a solved hive
// are the screen's to decide: the board asks its rules (BoardRules).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/ContentRecords.h"
#include "game/puzzle/BoardLiveState.h"
#include "game/puzzle/BoardSceneRefs.h"

namespace hh {

class AnimHint;
class BoardRules;
class HivePattern;
class Letter;
class LetterHolder;

class Board : public Component {
public:
    BoardSceneRefs refs;  // wired by the scene that builds the board

    Board();
    /// The screen that decides for the board; `owner` is the component that implements
    /// `rules` (the board asks nothing once it is gone).
    void SetRules(Component& owner, BoardRules& rules);
    /// The board as it is now; only the board changes it.
    const BoardLiveState& live() const { return live_; }

    void Awake() override;
    void Start() override;

    // ---- a level (the screens) ----
    /// Queues a level's hives, built from the last to the first, each once the one before it is
    /// ready, and played first to last; builds the first (waiting, or in play if it is the only
    /// one).
    void BuildLevelHives(const std::vector<HiveContent>& hives);
    /// Empties the board: selection, entered word, word rows, hives and pending calls.
    void ClearBoard();
    /// The hive in play is the level's last: once it is solved, so is the level.
    bool LastHiveInPlay() const { return live_.hivePatterns.size() <= 1; }
    /// The solved hive goes, the one behind it slides into play with its words, and the input
    /// opens half a second later.
    void BringNextHive();
    /// Opens the input to the player (false) or closes it while tiles move (true).
    void SetWaiting(bool waiting) { live_.isWaitingActive = waiting; }

    // ---- the selection (tiles, keys, the built-in player) ----
    /// A tile of the hive in play (by name) is touched or typed: it joins the selection, or, when
    /// selected, the selection goes back to it.
    void EnterTile(const std::string& raw);
    /// The selection goes back to the tile before this one (the last tile, if no name).
    void DeselectTile(const std::string& raw);
    void SetLastLetterPosition(Vec3 vector3) { live_.lastLetterVector = vector3; }
    /// Asks the rules whether the selection is a word; `justChecking`: on the way, a selection
    /// that is none is left as it is.
    void CheckSelection(bool justChecking);
    /// A touch on the board's background checks the selection, unless a tile of it is already
    /// found.
    void CheckOnBackground();
    /// The selection is let go: its tiles are deselected, the entered word clears.
    void ClearSelection();
    /// A final check found no word: the tiles shake, the lose effect plays, the selection clears.
    void RejectWord();

    // ---- judging and taking words (what the rules use) ----
    /// A spelled word is taken (BoardRules::TakeWord) when the selection covers every open cell,
    /// runs along the word's own path or tiles, or is the hive's only word; spelled over another
    /// word's tiles it is refused with a notification; anything else is refused unless
    /// `justChecking`.
    void CheckSpelledWord(bool justChecking);
    /// The selection is taken: the hive's last word completes the hive (FindEveryWord);
    /// another spelled word is counted in `foundInHive`, its tiles are marked found and leave the
    /// selection, and it is returned for the screen to complete.
    std::optional<WordContent> TakeSpelledWord(int& foundInHive);
    /// The tiles of the selection are found and out of reach; the selection lets them go.
    void TakeSelectedTiles();
    /// A taken word is completed: its cells count as found, its tiles fly into them, and it
    /// leaves the remaining words.
    void CompleteWord(const WordContent& word);
    /// The word's cells count as found and its first tile flies; the others follow it.
    void SendWordToCells(const WordContent& word);
    /// The cell of the word that the tile of this name flies to, or null.
    Transform* CellOf(const WordContent& word, const std::string& seq);
    /// Every remaining word is found at once, and the input closes until the hive is gone.
    void FindEveryWord();
    /// Every cell of the word is open (found, or filled by hints).
    bool EveryCellOpen(int wordId) const;
    /// The found-word effects: the sound, the fireworks, and now and then a praise word.
    void PlayWordFoundEffects();
    /// The fireworks alone (a pass).
    void PlayFireworks();

    // ---- hints ----
    /// True when some word cell is still empty; otherwise the player is told no hint can be used.
    bool CellLeftForHint();
    /// Sends the hint's effect to a random empty cell (first letters first); the cell, or null.
    LetterHolder* HintRandomCell();

    // ---- progress kept from an earlier visit ----
    /// The word is found as it was before: its cells filled, its tiles gone. False when the
    /// hive in play has no such word (the content changed since).
    bool RestoreFoundWord(int wordId);
    /// The cell of the word at this tile is open as a hint left it.
    void RestoreHintedCell(int wordId, const std::string& tile);

    // ---- building and layout ----
    /// Builds a hive on the spawn point: in play (`isPrimary`), or waiting on the shelf.
    void BuildHive(const HiveContent& dataModel, bool isPrimary, bool isSinglePrimary);
    /// Takes the words by value: callers pass the words of a queued hive, and the queue is emptied
    /// here.
    void BuildWordRows(std::vector<WordContent> _words);
    /// The width of a cell and how many fit in a row, from the canvas.
    void MeasureWordRows();
    /// Lays the word rows out with cells of this width, this many to a row, instead of
    /// measuring the canvas (a board shown at a fixed size).
    void SetRowCapacity(float cellWidth, int cellsPerRow);
    /// Moves `g` so that it, and `rise` more above it, lie on the screen.
    void KeepOnScreen(GameObject& g, float rise) const;

private:
    // ---- what the tiles, the hives and the hint's flight report ----
    friend class AnimHint;
    friend class HivePattern;
    friend class Letter;
    /// Counts a tile of the hive in play under its name; false when the name is taken.
    bool AddTileInPlay(Letter* tile);
    /// A hive being built is ready this many seconds from now.
    void HiveReadyIn(float readyTime, bool isPrimary, bool isPrimarySingle);
    /// A found word's tile is half way to its cell: the next tile of the word leaves.
    void TileHalfWay(const WordContent& word, int letterIndex);
    /// A found word's tile has landed in its cell; once every cell is filled the hive is solved.
    void TileLanded();
    /// The hint's effect has reached its cell: the cell opens, and a word it completes is taken.
    void HintArrived();

    BoardRules* rules() const;
    /// A hive is ready: the next waiting one is built, or the one in play, or the input opens.
    void HiveReady();
    void BuildNextQueuedHive();
    void OpenInput();
    void ChangeToNextHive();
    /// The first remaining word that the selection spells, or null.
    const WordContent* SpelledWord() const;
    /// Number of cells not yet filled by a found word.
    int UnfilledCells() const;
    /// A word whose last closed cell a hint has just opened is found, as a traced word is.
    void TakeWordOpenedByHints(int wordId);
    void LetterSelect(Letter* letter, const std::string& raw);
    void RemoveLastSelected();
    void UpdateEnteredText(bool erase);
    void BuildWordCells(const WordContent& word, GameObject* spawnPos);
    void BuildRowGap(GameObject* spawnPos, const std::string& name);
    void StartFlight(const WordContent& word, int index);
    void SendHintEffect(Vec3 targetPos);
    /// Loads the praise pictures of the language in effect (kept once loaded).
    void PreloadPraise();

    BoardLiveState live_;
    Ref<Component> rulesOwner_;
    BoardRules* rules_ = nullptr;
};

/// Splits a tile list ("2_3-3_3") or a tile name ("2_3").
std::vector<std::string> SplitNames(const std::string& s, char sep = '-');

}  // namespace hh
