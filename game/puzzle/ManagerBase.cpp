/*
 * Runs the board of a level: it builds the hives, turns tile input into a path, checks the word
 * spelled, sends the found tiles to their cells and opens cells by hints. LetterInput grows or
 * cuts the path, and openedLetters, enteredSequence and enteredWord describe that same path, so
 * they have to change together. An accepted word leads to WordFoundFinal, which starts the first
 * tile; NotifyWordReady starts the following ones and NotifyLetterReady counts until the hive is
 * solved. While isWaitingActive is set, input and word checks return at once.
 */
#include "game/puzzle/ManagerBase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/app/Utf8.h"
#include "game/app/UtilScript.h"
#include "engine/ui/Canvas.h"
#include "game/app/Language.h"
#include "game/feedback/Nohut.h"
#include "game/feedback/SoundManager.h"
#include "game/puzzle/AnimHint.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/HiveShelf.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/WordRowLayout.h"
#include "game/puzzle/LetterHolder.h"
#include "game/state/Global.h"

namespace hh {

std::vector<std::string> SplitNames(const std::string& s, char sep) { return Utf8::Split(s, sep); }

namespace {
int LetterCount(const std::string& word) { return Utf8::LetterCount(word); }
std::string LetterAt(const std::string& word, int index) { return Utf8::LetterAt(word, index); }
void PopLetter(std::string& s) { Utf8::PopLetter(s); }
void ErrorNotification(const char* messageKey) {
    if (Nohut* n = Nohut::Instance)
        n->Notification(Nohut::NotificationType::Error, Language::Get("error"), Language::Get(messageKey),
                        Nohut::NotificationImageType::Error);
}
}  // namespace

// Invoke in NotifyHiveReadyTime finds these two methods by their text names, so the names here and
// there must stay the same.
ManagerBase::ManagerBase() {
    RegisterMethod("HiveReady", [this] { HiveReady(); });
    RegisterMethod("NotifyRaycast", [this] { NotifyRaycast(); });
}

void ManagerBase::Awake() {
    // The screen width is read here, before Start, because CalculateLetterHolderValues divides it
    // into cells.
    Global::EnsureInitialized();
    screenWidth = Global::screenWidth();
}

void ManagerBase::Start() { CalculateLetterHolderValues(); }

void ManagerBase::WordFoundRandomFinalAnim() {
    // Second half of a hint begun in HintRandomCell. Hints are allowed again before the cell is
    // looked at, so a cell that has gone in the meantime does not leave them blocked.
    isHintUsable = true;
    LetterHolder* cell = tempHintLH.get();
    if (!cell) return;
    UtilScript::Log(name(), "Hint used. Word opened (Letter: " + cell->letter + ", Letter ID: " + std::to_string(cell->word.id));
    cell->Found(true);
}

void ManagerBase::CalculateLetterHolderValues() {
    float scale = mainCanvas ? mainCanvas->scaleFactor() : 1.0f;
    letterHolderWidth = 66 * scale;
    // The cell width is rounded up so that the counted cells really fit. At scale 1.25 a cell is
    // 82.5 wide and counts as 83, so a width of 1080 gives 13 cells, which take 1072.5.
    int cell = int(std::ceil(letterHolderWidth));
    // On a wide window the rows live in the centred portrait canvas, not the whole width.
    int width = screenWidth;
    if (Canvas* c = mainCanvas.get()) width = std::min(width, int(c->transform().size().x * scale));
    letterHolderXCapability = cell > 0 ? width / cell : 0;
}

// ---- hives ----

void ManagerBase::CreateHive(const DMHive& dataModel, bool isPrimary, bool isSinglePrimary) {
    UpdateEnteredText(true);
    std::unique_ptr<GameObject> made = hivePattern();
    GameObject* spawn = hiveSpawnPos.get();
    GameObject* hiveObject = spawn->Attach(std::move(made));
    hiveObject->transform().setLocalPosition({0, 0, 0});
    auto* pattern = hiveObject->GetComponent<HivePattern>();
    hivePatterns.emplace_back(pattern);
    // The hive being built is the last of the queue, numbered in the level's order.
    if (HiveShelf* shelf = hiveShelf.get(); shelf && !isPrimary)
        shelf->Place(*pattern, int(hiveSpawnQueue.size()) - 1);
    pattern->CreatePattern(dataModel, isPrimary, this, isSinglePrimary);
    // A single hive gets its word rows here; with several, BuildNextQueuedHive makes them after
    // the last hive is built. dataModel can refer to an element of hiveSpawnQueue, which
    // CreateWordHolders empties, so it must not be read after this line.
    if (isSinglePrimary && !hiveSpawnQueue.empty()) CreateWordHolders(hiveSpawnQueue[0].words);
}

void ManagerBase::NotifyHiveReadyTime(float readyTime, bool isPrimary, bool isPrimarySingle) {
    // A hive that is one of several reports HiveReady, even the primary one. A primary hive that
    // stands alone goes straight to NotifyRaycast.
    if (!isPrimarySingle) Invoke("HiveReady", readyTime);
    else if (isPrimary) Invoke("NotifyRaycast", readyTime);
}

void ManagerBase::BuildLevelHives(const std::vector<DMHive>& hives) {
    hiveSpawnQueue = hives;
    if (HiveShelf* shelf = hiveShelf.get()) shelf->Plan(hives);
    // Hives are built from the last to the first, so the one to play first ends at the back of
    // hivePatterns. ChangeToNextHive relies on that order.
    if (hiveSpawnQueue.size() > 1) CreateHive(hiveSpawnQueue.back(), false, false);
    else if (hiveSpawnQueue.size() == 1) CreateHive(hiveSpawnQueue[0], true, true);
}

void ManagerBase::BuildNextQueuedHive() {
    // Takes one step per call. With three hives the first was built by BuildLevelHives, the calls
    // at sizes 3 and 2 build the second and the first of the level, and the call at size 1 opens
    // the board and makes the word rows.
    size_t n = hiveSpawnQueue.size();
    if (n >= 3) {
        hiveSpawnQueue.pop_back();
        CreateHive(hiveSpawnQueue.back(), false, false);
    } else if (n == 2) {
        hiveSpawnQueue.pop_back();
        CreateHive(hiveSpawnQueue.back(), true, false);
    } else {
        NotifyRaycast();
        if (!hiveSpawnQueue.empty()) CreateWordHolders(hiveSpawnQueue[0].words);
    }
}

void ManagerBase::ChangeToNextHive() {
    letters.clear();
    if (HivePattern* solved = hivePatterns.back().get()) solved->DestroyHive();
    // Needs at least two entries in hivePatterns: the solved hive at the back and the next one
    // just before it. The solved one is popped at the end, which leaves the next hive at the back
    // for the following change.
    HivePattern* next = hivePatterns[hivePatterns.size() - 2].get();
    next->SetState(true);
    for (auto& ref : wordHoldersObjects)
        if (GameObject* g = ref.get()) hh::Destroy(g);
    wordHoldersObjects.clear();
    wordHolderLetterHolders.clear();
    for (auto& ref : next->letters)
        if (Letter* tile = ref.get()) letters.emplace(tile->GetUniqueName(), tile);
    CreateWordHolders(next->hive.words);
    hivePatterns.pop_back();
}

void ManagerBase::ClearBoard() {
    readyLetters = 0;
    letters.clear();
    // Drops the delayed HiveReady and NotifyRaycast calls, which would otherwise reach a board
    // that has just been emptied.
    CancelInvoke();
    UpdateEnteredText(true);
    for (auto& ref : wordHoldersObjects)
        if (GameObject* g = ref.get()) hh::Destroy(g);
    wordHoldersObjects.clear();
    wordHolderLetterHolders.clear();
    for (auto& ref : hivePatterns)
        if (HivePattern* h = ref.get()) h->DestroyHive();
    hivePatterns.clear();
    openedLetters.clear();
    hiveSpawnQueue.clear();
}

// ---- selection ----

void ManagerBase::LetterInput(const std::string& raw) {
    if (isWaitingActive) return;
    auto it = letters.find(raw);
    // A name that is not in the hive in play is a programming error and throws, while a tile that
    // no longer exists is ignored below.
    if (it == letters.end()) throw std::out_of_range("no tile named " + raw + " in the hive in play");
    Letter* tile = it->second.get();
    if (!tile) return;
    // Entering a tile that is already in the path steps the path back to it, or lets it go if it
    // is the last one.
    if (tile->selected) {
        LetterDeSelect(raw);
        return;
    }
    if (openedLetters.empty()) {
        LetterSelect(tile, raw);
        return;
    }
    Letter* last = openedLetters.back().get();
    if (!last) return;
    // Any tile may begin a path, but each further one must be a neighbour of the last. Other tiles
    // are ignored and the path stays as it is.
    bool neighbour = std::any_of(last->neighbors.begin(), last->neighbors.end(),
                                 [tile](const Ref<Letter>& n) { return n.get() == tile; });
    if (last->neighbors.empty() || !neighbour) return;
    if (std::find(openedLetters.begin(), openedLetters.end(), tile) != openedLetters.end()) {
        Letter* secondToLast = openedLetters.size() >= 2 ? openedLetters[openedLetters.size() - 2].get() : nullptr;
        if (secondToLast && secondToLast->selected) LetterDeSelect(raw);
        return;
    }
    if (tile->selected) return;
    LetterSelect(tile, raw);
}

void ManagerBase::LetterSelect(Letter* letter, const std::string& raw) {
    if (SoundManager* s = soundManager.get()) s->SoundLetter();
    openedLetters.emplace_back(letter);
    letter->SetSelected(true);
    // The separator is added even before the first tile, and UpdateEnteredText cuts a leading one.
    // Tiles 2_3 and 2_4 thus give "2_3" and then "2_3-2_4".
    enteredSequence += "-" + raw;
    enteredWord += letter->letter;
    UtilScript::Log(name(), "Letter Selecting. Letter: " + letter->letter);
    UpdateEnteredText(false);
    lastLetterVector = letter->transform().position();
    // The check comes last because it can clear the path and the entered text. Without the
    // automatic mode it runs here only when the path has as many tiles as UnfilledCells counts.
    if (autoSelectWordInEnteredSequence) WordCheck(true, false);
    else if (int(openedLetters.size()) == UnfilledCells()) WordCheck(false, true);
}

int ManagerBase::UnfilledCells() const {
    int n = 0;
    // A cell opened by a hint still counts, because Found(true) leaves isFoundedWithoutHint unset.
    // With words of 4 and 3 letters, the first found and one cell of the second hinted, the result
    // is 3.
    for (auto& ref : wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && !h->isFoundedWithoutHint) ++n;
    return n;
}

void ManagerBase::RemoveLastSelected() {
    if (openedLetters.empty()) return;
    if (Letter* last = openedLetters.back().get()) last->SetSelected(false);
    openedLetters.pop_back();
    bool single = enteredSequence.find('-') == std::string::npos;
    if (single) {
        // One tile: there is no "-" to cut, so the whole entry goes.
        UpdateEnteredText(true);
        WordCheckWrong();
        return;
    }
    // Four characters are the "-" and a three-character tile name, so "2_3-2_4" becomes "2_3". The
    // cut relies on that name length, and on each tile adding one letter for PopLetter to take
    // off.
    enteredSequence.erase(enteredSequence.size() - std::min<size_t>(4, enteredSequence.size()));
    PopLetter(enteredWord);
    UpdateEnteredText(false);
}

void ManagerBase::LetterDeSelect(const std::string& raw) {
    UtilScript::Log(name(), "Letter de-selecting");
    bool endsWith = raw.size() <= enteredSequence.size() &&
                    enteredSequence.compare(enteredSequence.size() - raw.size(), raw.size(), raw) == 0;
    if (endsWith || raw.empty()) {
        RemoveLastSelected();
        return;
    }
    std::vector<std::string> parts = SplitNames(enteredSequence);
    auto at = std::find(parts.begin(), parts.end(), raw);
    size_t index = at == parts.end() ? 0 : size_t(at - parts.begin());
    // The number of steps is fixed before the loop, since each removal shortens enteredSequence.
    // With "2_3-2_4-3_4" and raw "2_3" the index is 0, so two tiles go and 2_3 stays selected. A
    // name that is not found also counts as index 0.
    size_t after = parts.size() - 1 - index;
    for (size_t i = 0; i < after; ++i) RemoveLastSelected();
}

void ManagerBase::UpdateEnteredText(bool erase) {
    if (erase) {
        isLetterWriting = false;
        enteredSequence.clear();
        enteredWord.clear();
    }
    if (!enteredSequence.empty() && enteredSequence[0] == '-') enteredSequence.erase(0, 1);
    if (Text* t = writedText.get()) t->setText(enteredWord);
    Image* backdrop = writerImageHolder.get();
    if (enteredWord.empty()) {
        if (Animation* a = writedAnimSource.get(); a && alphaCloseClip) a->Play(alphaCloseClip);
        if (Animation* a = questionAnimSource.get(); a && alphaOpenClip) a->Play(alphaOpenClip);
        if (backdrop) backdrop->gameObject()->SetActive(false);
        isLetterWriting = false;
    } else {
        if (backdrop) backdrop->gameObject()->SetActive(true);
        // The opening animations play only on the change from no text to some text, not again for
        // each further letter.
        if (!isLetterWriting) {
            isLetterWriting = true;
            if (Animation* a = writedAnimSource.get(); a && alphaOpenClip) a->Play(alphaOpenClip);
            if (Animation* a = questionAnimSource.get(); a && alphaCloseClip) a->Play(alphaCloseClip);
        }
    }
}

void ManagerBase::WordCheckWrong() {
    if (isWaitingActive) return;
    UtilScript::Log(name(), "Sequence Check: Wrong");
    for (auto& ref : openedLetters)
        if (Letter* l = ref.get()) l->SetSelected(false);
    openedLetters.clear();
    UpdateEnteredText(true);
}

void ManagerBase::RejectWord() {
    if (isWaitingActive) return;
    // The path is copied because WordCheckWrong empties openedLetters, and the same tiles still
    // have to shake after they are let go.
    std::vector<Ref<Letter>> tried = openedLetters;
    WordCheckWrong();
    if (tried.size() < 2) return;  // a single tile is no word: it is just let go
    if (SoundManager* s = soundManager.get()) s->SoundLose();
    for (auto& ref : tried)
        if (Letter* l = ref.get()) l->Shake();
}

// ---- word rows ----

void ManagerBase::CreateWordHolders(std::vector<DMWord> _words) {
    firstLetterHolders.clear();
    // The queue is emptied here although callers pass words out of it. That works because _words
    // is taken by value, so the copy exists before its source is destroyed.
    hiveSpawnQueue.clear();
    words = std::move(_words);
    orjWordsCount = int(words.size());
    // The row plan needs the cell capacity, so it is worked out here if that has not happened yet.
    if (letterHolderWidth == 0) CalculateLetterHolderValues();
    std::vector<int> counts;
    for (const DMWord& w : words) counts.push_back(LetterCount(w.answerDecoded));
    GameObject* rows[] = {letterHolderSpawnPosRow1.get(), letterHolderSpawnPosRow2.get(),
                          letterHolderSpawnPosRow3.get()};
    // The plan gives, for each row, word indexes mixed with gap marks. It may hold at most three
    // rows, as rows has three entries.
    auto plan = WordRowLayout::Plan(counts, letterHolderXCapability);
    for (size_t r = 0; r < plan.size(); ++r)
        for (int item : plan[r]) {
            if (item == WordRowLayout::gap) CreateWordHolderSpacer(rows[r], "");
            else CreateWordHolder(words[size_t(item)], rows[r]);
        }
    if (Image* backdrop = writerImageHolder.get()) backdrop->gameObject()->SetActive(false);
    WordRowsBuilt();
}

void ManagerBase::CreateWordHolder(const DMWord& word, GameObject* spawnPos) {
    std::vector<std::string> names = SplitNames(word.answer);
    for (size_t i = 0; i < names.size(); ++i) {
        GameObject* cell = spawnPos->Attach(letterHolder());
        auto* holder = cell->GetComponent<LetterHolder>();
        wordHolderLetterHolders.emplace_back(holder);
        wordHoldersObjects.emplace_back(cell);
        // Tile names and letters are paired by position, so word.answer must list the tiles in the
        // order of the letters in answerDecoded.
        holder->Set(word, LetterAt(word.answerDecoded, int(i)), names[i]);
        // First cells are also listed apart because HintRandomCell opens those before others.
        if (i == 0) firstLetterHolders.emplace_back(holder);
    }
}

void ManagerBase::CreateWordHolderSpacer(GameObject* spawnPos, const std::string& gapName) {
    GameObject* gap = spawnPos->Attach(letterHolderSpace());
    wordHoldersObjects.emplace_back(gap);
    if (!gapName.empty()) gap->name = gapName;
}

// ---- found words ----

Transform* ManagerBase::GetLetterHolderTransform(const DMWord& word, const std::string& seq) {
    for (auto& ref : wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && h->word.id == word.id && h->sequence == seq) return &h->transform();
    return nullptr;
}

void ManagerBase::StartFlight(const DMWord& word, int index) {
    std::vector<std::string> names = SplitNames(word.answer);
    if (index < 0 || index >= int(names.size())) return;
    const std::string& name = names[size_t(index)];
    auto it = letters.find(name);
    if (it == letters.end()) throw std::out_of_range("no tile named " + name + " in the hive in play");
    Letter* tile = it->second.get();
    if (!tile) return;
    // The tile leaves both lists before it flies. Left in openedLetters, it would be deselected by
    // the next WordCheckWrong.
    std::erase_if(letterMoveQueue, [tile](const Ref<Letter>& r) { return r.get() == tile; });
    std::erase_if(openedLetters, [tile](const Ref<Letter>& r) { return r.get() == tile; });
    tile->Found(GetLetterHolderTransform(word, name), index, word);
}

void ManagerBase::WordFoundFinal(const DMWord& word) {
    for (auto& ref : wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && h->word.id == word.id) {
            // All cells of the word are marked before its first tile moves, so UnfilledCells and
            // the hint choice already leave them out during the flight.
            h->isFounded = true;
            h->isFoundedWithoutHint = true;
        }
    StartFlight(word, 0);
    UpdateEnteredText(true);
}

void ManagerBase::NotifyWordReady(const DMWord& word, int letterIndex) {
    // For a word of four tiles, indexes 0 to 2 start tiles 1 to 3, and index 3 ends the chain.
    if (letterIndex + 1 >= int(SplitNames(word.answer).size())) return;
    StartFlight(word, letterIndex + 1);
}

void ManagerBase::NotifyLetterReady() {
    ++readyLetters;
    int cells = int(wordHolderLetterHolders.size());
    if (readyLetters == cells) {
        UtilScript::Log(name(), "Hive solved. Last word goes to holders");
        // The count is reset before HiveSolvedRepeater runs, so anything that call sets going
        // counts from zero.
        readyLetters = 0;
        HiveSolvedRepeater();
    } else if (readyLetters > cells) {
        UtilScript::Log(name(), "Hive solved. Continues to next hive");
        readyLetters = 0;
        HiveSolvedRepeater();
    }
}

void ManagerBase::WordFoundAllFinal() {
    AnimLetterFound();
    // Blocks LetterInput and the word checks, so the player cannot change the path while the tiles
    // are sent off.
    isWaitingActive = true;
    std::vector<DMWord> remaining = words;
    for (const DMWord& w : remaining) WordFoundFinal(w);
    openedLetters.clear();
    UtilScript::Log(name(), "All words found automatically. Auto continue...");
    // Adds one to the count on top of the NotifyLetterReady calls. Starting from zero with 7
    // cells, the sixth of those calls already brings it to 7.
    ++readyLetters;
}

// ---- effects ----

void ManagerBase::AnimFireworks() {
    if (!particlePass || !particleSpawnPos) return;
    std::unique_ptr<GameObject> fx = particlePass();
    GameObject* placed = particleSpawnPos->Attach(std::move(fx));
    placed->transform().setPosition({0, 0, 0});
}

void ManagerBase::AnimLetterFound() {
    if (SoundManager* s = soundManager.get()) s->SoundCorrectWord();
    AnimFireworks();
    // Range leaves out its upper bound, as the index in HintRandomCell also requires, so this
    // draws 0 or 1 and the praise appears on only one of them.
    if (Random::Range(0, 2) == 0 && particleScript) {
        // Over the hives and the flying tiles, and wholly on the screen as it rises.
        GameObject* layer = particleSpawnPos ? particleSpawnPos.get() : gameObject();
        GameObject* praise = layer->Attach(particleScript());
        // Starts at the tile selected last, where the path ended, and is then moved if it would
        // not fit there.
        praise->transform().setPosition(lastLetterVector);
        KeepOnScreen(*praise, praiseRise);
    }
}

void ManagerBase::KeepOnScreen(GameObject& g, float rise) const {
    Canvas* canvas = mainCanvas.get();
    if (!canvas) return;
    Vec2 screen[4], own[4];
    canvas->transform().GetWorldCorners(screen);
    g.transform().GetWorldCorners(own);
    // The rise is given in the object's own units and is scaled to world units before it is
    // compared with the canvas corners.
    float up = rise * g.transform().lossyScale().y;
    // Each term is the overhang on one side, or zero. On a canvas from 0 to 1080, an object from
    // 1000 to 1200 gives 0 - 120, so it moves left by 120. The vertical line does the same, with
    // the rise added to the top edge.
    float dx = std::max(0.0f, screen[0].x - own[0].x) - std::max(0.0f, own[2].x - screen[2].x);
    float dy = std::max(0.0f, screen[0].y - own[0].y) - std::max(0.0f, own[2].y + up - screen[2].y);
    Vec3 p = g.transform().position();
    g.transform().setPosition({p.x + dx, p.y + dy, p.z});
}

void ManagerBase::AnimHintUsed(Vec3 targetPos) {
    if (!particleHint || !particleSpawnPos) return;
    Vec3 start = particleHintSpawnPos ? particleHintSpawnPos->transform().position() : Vec3{};
    GameObject* fx = particleSpawnPos->Attach(particleHint());
    fx->transform().setPosition(start);
    if (auto* hint = fx->GetComponent<AnimHint>()) hint->SetTarget(this, targetPos);
}

}  // namespace hh

namespace hh {

// ---- checks and hints of the level screens ----

const DMWord* ManagerBase::SpelledWord() const {
    // Compares letters only, not tiles, and the first match wins. The pointer leads into words and
    // is valid only until that list changes.
    auto it = std::find_if(words.begin(), words.end(), [this](const DMWord& w) { return w.answerDecoded == enteredWord; });
    return it == words.end() ? nullptr : &*it;
}

void ManagerBase::CheckSpelledWord(bool justChecking) {
    if (isWaitingActive || openedLetters.empty()) return;
    int n = int(openedLetters.size());
    // Cells opened by hints are left out here, unlike in UnfilledCells.
    int m = int(std::count_if(wordHolderLetterHolders.begin(), wordHolderLetterHolders.end(), [](const Ref<LetterHolder>& r) {
        const LetterHolder* h = r.get();
        return h && !h->isFounded;
    }));
    const DMWord* word = SpelledWord();
    if (word && n == m) {
        WordCheckTrue();
        return;
    }
    if (word) {
        std::vector<std::string> path = SplitNames(word->answer);
        bool ownTiles = std::all_of(openedLetters.begin(), openedLetters.end(), [&](const Ref<Letter>& r) {
            Letter* l = r.get();
            return l && std::find(path.begin(), path.end(), l->GetUniqueName()) != path.end();
        });
        // The letters fit but the path may differ from the stored one. It is accepted if it is the
        // same path, if the hive has one word, or if each tile used belongs to the answer, in
        // whatever order. Otherwise the word was spelled with foreign tiles and is refused, even
        // when justChecking is set.
        if (word->answer == enteredSequence || words.size() == 1 || ownTiles) {
            WordCheckTrue();
            return;
        }
        ErrorNotification("career_same_word");
        RejectWord();
        return;
    }
    // With justChecking an unfinished path is left alone, so the player can go on adding letters.
    if (!justChecking) RejectWord();
}

std::optional<DMWord> ManagerBase::TakeSpelledWord(int& foundInHive) {
    if (isWaitingActive) return std::nullopt;
    UtilScript::Log(name(), "Sequence Check: True");
    // A hive with one word, or one whose words are all counted, is finished as a whole. The empty
    // result then means there is no single word left for the caller to handle.
    if (orjWordsCount <= 1 || foundInHive >= orjWordsCount) {
        WordFoundAllFinal();
        return std::nullopt;
    }
    const DMWord* spelled = SpelledWord();
    if (!spelled) return std::nullopt;
    // Copied so that the result does not depend on words staying unchanged. The flight is not
    // started here; that is the work of WordFoundFinal.
    DMWord word = *spelled;
    UtilScript::Log(name(), "Word Found! Answer: " + word.answerDecoded);
    ++foundInHive;
    for (auto& ref : openedLetters)
        if (Letter* l = ref.get()) l->FoundPre();
    return word;
}

void ManagerBase::CheckOnBackground() {
    if (!gameObject()->activeInHierarchy() || openedLetters.empty()) return;
    bool anyFound = std::any_of(openedLetters.begin(), openedLetters.end(), [](const Ref<Letter>& r) {
        const Letter* l = r.get();
        return l && l->isFound;
    });
    // A path that holds a found tile is left alone, so a tap on the background neither sounds nor
    // checks it again.
    if (anyFound) return;
    if (SoundManager* s = soundManager.get()) s->SoundBack();
    WordCheck(false, false);
}

bool ManagerBase::CellLeftForHint() {
    bool anyHidden = std::any_of(wordHolderLetterHolders.begin(), wordHolderLetterHolders.end(), [](const Ref<LetterHolder>& r) {
        const LetterHolder* h = r.get();
        return h && !h->isFounded;
    });
    if (anyHidden) return true;
    ErrorNotification("no_hint_use");
    UtilScript::Log(name(), "Hint not using. No any letter left to pick");
    return false;
}

LetterHolder* ManagerBase::HintRandomCell() {
    auto unfilled = [](const std::vector<Ref<LetterHolder>>& cells) {
        std::vector<LetterHolder*> out;
        for (auto& ref : cells)
            if (LetterHolder* h = ref.get(); h && !h->isFounded) out.push_back(h);
        return out;
    };
    std::vector<LetterHolder*> candidates = unfilled(firstLetterHolders);
    // First letters are opened before others; the other cells are drawn from only when each first
    // cell is already found. The empty check below must come before the draw, which needs at least
    // one candidate.
    if (candidates.empty()) candidates = unfilled(wordHolderLetterHolders);
    if (candidates.empty()) return nullptr;
    LetterHolder* cell = candidates[size_t(Random::Range(0, int(candidates.size())))];
    tempHintLH = cell;
    // The cell is not marked as found until WordFoundRandomFinalAnim runs, so another draw before
    // then could pick it again. This flag marks that time.
    isHintUsable = false;
    AnimHintUsed(cell->transform().position());
    return cell;
}

}  // namespace hh
