#pragma once
// The board of a puzzle screen: hives, the tiles of the hive in play by name, the
// player's selection and the word it spells, the word rows, the flight of found
// letters into their cells and the count of landed letters, and the effects of a
// found word or a hint. Whether a selection is a word, and what follows a solved
// hive, are the six overridable operations the screens replace.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/content/DMModel.h"

namespace hh {

class AdsManager;
class SoundManager;
class Maintainer;
class HivePattern;
class HiveShelf;
class Letter;
class LetterHolder;

class ManagerBase : public Component {
public:
    // ---- layout ----
    Ref<Canvas> mainCanvas;
    Ref<Text> questionText;
    Ref<Text> writedText;
    Ref<Image> writerImageHolder;
    Ref<AdsManager> adsManager;
    Ref<SoundManager> soundManager;
    Ref<Maintainer> maintainer;
    Template hivePattern, letterHolder, particleScript, particlePass, particleHint, letterHolderSpace;
    Ref<GameObject> hiveSpawnPos, particleSpawnPos, particleHintSpawnPos;
    Ref<HiveShelf> hiveShelf;  // where waiting hives wait (on the spawn point)
    Ref<GameObject> letterHolderSpawnPosRow1, letterHolderSpawnPosRow2, letterHolderSpawnPosRow3;
    Ref<GameObject> backgroundObject;
    Ref<Animation> writedAnimSource, questionAnimSource;
    ClipRef alphaCloseClip, alphaOpenClip;
    bool autoSelectWordInEnteredSequence = false;

    // ---- state ----
    std::vector<Ref<GameObject>> wordHoldersObjects;
    std::vector<Ref<LetterHolder>> firstLetterHolders;
    std::vector<Ref<LetterHolder>> wordHolderLetterHolders;
    std::vector<DMHive> hiveSpawnQueue;
    std::vector<Ref<Letter>> letterMoveQueue;
    std::vector<DMWord> words;
    int orjWordsCount = 0;
    std::vector<Ref<HivePattern>> hivePatterns;
    std::vector<Ref<Letter>> openedLetters;  // the selection, in the order selected
    std::map<std::string, Ref<Letter>> letters;
    int levelIndex = 1;
    int hiveIndex = 0;
    int readyLetters = 0;
    std::string enteredWord;
    std::string enteredSequence;
    Ref<LetterHolder> tempHintLH;
    bool isHintUsable = true;
    bool isWaitingActive = false;
    bool wordCheckOnBackgroundClick = true;
    int screenWidth = 0;
    int letterHolderXCapability = 0;
    float letterHolderWidth = 0;
    Vec3 lastLetterVector{};
    float praiseRise = 90;  // how far the praise word rises from the last tile

    int hiveIndexLatest() const { return int(hivePatterns.size()) - 1; }
    int hiveIndexBeforeLatest() const { return int(hivePatterns.size()) - 2; }

    ManagerBase();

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
    void CreateHive(const DMHive& dataModel, bool isPrimary, bool isSinglePrimary);
    /// Takes the words by value: callers pass the words of a queued hive, and the queue is emptied here.
    void CreateWordHolders(std::vector<DMWord> _words);
    void CreateWordHolder(const DMWord& word, GameObject* spawnPos);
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
    void WordFoundFinal(const DMWord& word);
    void WordFoundAllFinal();
    Transform* GetLetterHolderTransform(const DMWord& word, const std::string& seq);
    void NotifyHiveReadyTime(float readyTime, bool isPrimary, bool isPrimarySingle);
    void NotifyWordReady(const DMWord& word, int letterIndex);
    void NotifyLetterReady();
    void AnimLetterFound();
    void AnimFireworks();
    void AnimHintUsed(Vec3 targetPos);
    void SetLastLetterPosition(Vec3 vector3) { lastLetterVector = vector3; }

    void Awake() override;
    void Start() override;

    /// Number of cells not yet filled by a found word.
    int UnfilledCells() const;

protected:
    // The hive sequence both level screens share: hives are built from the last of a
    // level to the first, each once the one before it is ready, and played first to last.
    /// Queues a level's hives and builds the first one (waiting, or in play if it is the only one).
    void BuildLevelHives(const std::vector<DMHive>& hives);
    /// One hive is ready: builds the next waiting one, the one in play, or opens the input.
    void BuildNextQueuedHive();
    /// The hive in play is solved: it goes, the one behind it slides into play with its words.
    void ChangeToNextHive();
    /// Empties the board: selection, entered word, word rows, hives and pending calls.
    void ClearBoard();

    // What the career and the tutorial screens check and hint alike.
    /// The first remaining word that the selection spells, or null.
    const DMWord* SpelledWord() const;
    /// A spelled word is taken (WordCheckTrue) when the selection covers every open cell, runs
    /// along the word's own path or tiles, or is the hive's only word; spelled over another
    /// word's tiles it is refused with a notification; anything else is refused unless
    /// `justChecking`.
    void CheckSpelledWord(bool justChecking);
    /// The selection is taken: the hive's last word completes the hive (WordFoundAllFinal);
    /// another spelled word is counted in `foundInHive`, its tiles are marked found and it is
    /// returned for the screen to complete.
    std::optional<DMWord> TakeSpelledWord(int& foundInHive);
    /// A touch on the board's background checks the selection, unless a tile of it is already found.
    void CheckOnBackground();
    /// True when some word cell is still empty; otherwise the player is told no hint can be used.
    bool CellLeftForHint();
    /// Sends the hint's effect to a random empty cell (first letters first); the cell, or null.
    LetterHolder* HintRandomCell();

private:
    void RemoveLastSelected();
    void StartFlight(const DMWord& word, int index);
    bool isLetterWriting = false;
};

/// Splits a tile list ("2_3-3_3") or a tile name ("2_3").
std::vector<std::string> SplitNames(const std::string& s, char sep = '-');

}  // namespace hh
