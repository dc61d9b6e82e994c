#include "game/puzzle/Board.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "game/content/ContentChecks.h"
#include "game/content/ContentLanguages.h"
#include "game/content/WordRowLayout.h"
#include "game/feedback/Notifications.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/Language.h"
#include "game/puzzle/AnimHint.h"
#include "game/puzzle/BoardRules.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/HiveShelf.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/LetterHolder.h"
#include "game/state/DeviceFacts.h"
#include "game/state/RunCounters.h"
#include "game/text/Utf8.h"

namespace hh {

std::vector<std::string> SplitNames(const std::string& s, char sep) { return Utf8::Split(s, sep); }

namespace {
int LetterCount(const std::string& word) { return Utf8::LetterCount(word); }
std::string LetterAt(const std::string& word, int index) { return Utf8::LetterAt(word, index); }
void PopLetter(std::string& s) { Utf8::PopLetter(s); }
void ErrorNotification(const char* messageKey) {
    if (Notifications* n = Notifications::Instance)
        n->Notification(Notifications::NotificationType::Error, Language::Get("error"),
                        Language::Get(messageKey), Notifications::NotificationImageType::Error);
}
}  // namespace

Board::Board() {
    RegisterMethod("HiveReady", [this] { HiveReady(); });
    RegisterMethod("OpenInput", [this] { OpenInput(); });
}

void Board::SetRules(Component& owner, BoardRules& rules) {
    rulesOwner_ = &owner;
    rules_ = &rules;
}

BoardRules* Board::rules() const { return rulesOwner_ ? rules_ : nullptr; }

void Board::Awake() {
    DeviceFacts::EnsureInitialized();
    live_.screenWidth = DeviceFacts::screenWidth();
}

void Board::Start() { MeasureWordRows(); }

void Board::HintArrived() {
    live_.isHintUsable = true;
    LetterHolder* cell = live_.tempHintLH.get();
    if (!cell) return;
    Log::Info(name(), "Hint used. Word opened (Letter: " + cell->letter +
                          ", Letter ID: " + std::to_string(cell->word.id));
    cell->Found(true);
    TakeWordOpenedByHints(cell->word.id);
}

bool Board::EveryCellOpen(int wordId) const {
    return std::all_of(live_.wordHolderLetterHolders.begin(), live_.wordHolderLetterHolders.end(),
                       [wordId](const Ref<LetterHolder>& r) {
                           return !r || r->word.id != wordId || r->isFounded;
                       });
}

void Board::TakeWordOpenedByHints(int wordId) {
    auto word = std::find_if(live_.words.begin(), live_.words.end(),
                             [wordId](const WordContent& w) { return w.id == wordId; });
    if (word == live_.words.end() || live_.isWaitingActive || !EveryCellOpen(wordId)) return;
    std::vector<Ref<Letter>> tiles;
    for (const std::string& tileName : SplitNames(word->answer)) {
        auto tile = live_.letters.find(tileName);
        if (tile == live_.letters.end() || !tile->second) return;
        tiles.push_back(tile->second);
    }
    // The word is taken as if traced along its own tiles: a selection the player has under
    // way gives way to it, and the check, the flight, the sounds and the counters are a
    // traced word's.
    if (!live_.openedLetters.empty()) ClearSelection();
    live_.openedLetters = std::move(tiles);
    live_.enteredWord = word->answerDecoded;
    live_.enteredSequence = word->answer;
    if (BoardRules* r = rules()) r->TakeWord();
}

void Board::MeasureWordRows() {
    float scale = refs.mainCanvas ? refs.mainCanvas->scaleFactor() : 1.0f;
    live_.letterHolderWidth = 66 * scale;
    int cell = int(std::ceil(live_.letterHolderWidth));
    // On a wide window the rows live in the centred portrait canvas, not the whole width.
    int width = live_.screenWidth;
    if (Canvas* c = refs.mainCanvas.get())
        width = std::min(width, int(c->transform().size().x * scale));
    live_.letterHolderXCapability = cell > 0 ? width / cell : 0;
}

void Board::SetRowCapacity(float cellWidth, int cellsPerRow) {
    live_.letterHolderWidth = cellWidth;
    live_.letterHolderXCapability = cellsPerRow;
}

bool Board::AddTileInPlay(Letter* tile) {
    return live_.letters.emplace(tile->GetUniqueName(), tile).second;
}

// ---- hives ----

void Board::BuildHive(const HiveContent& dataModel, bool isPrimary, bool isSinglePrimary) {
    UpdateEnteredText(true);
    std::unique_ptr<GameObject> made = refs.hivePattern();
    GameObject* spawn = refs.hiveSpawnPos.get();
    GameObject* hiveObject = spawn->Attach(std::move(made));
    hiveObject->transform().setLocalPosition({0, 0, 0});
    auto* pattern = hiveObject->GetComponent<HivePattern>();
    live_.hivePatterns.emplace_back(pattern);
    // The hive being built is the last of the queue, numbered in the level's order.
    if (HiveShelf* shelf = refs.hiveShelf.get(); shelf && !isPrimary)
        shelf->Place(*pattern, int(live_.hiveSpawnQueue.size()) - 1);
    pattern->CreatePattern(dataModel, isPrimary, this, isSinglePrimary);
    if (isSinglePrimary && !live_.hiveSpawnQueue.empty())
        BuildWordRows(live_.hiveSpawnQueue[0].words);
}

void Board::HiveReadyIn(float readyTime, bool isPrimary, bool isPrimarySingle) {
    if (!isPrimarySingle) Invoke("HiveReady", readyTime);
    else if (isPrimary) Invoke("OpenInput", readyTime);
}

void Board::HiveReady() {
    bool inPlayNext = live_.hiveSpawnQueue.size() < 2;  // the waiting hives are all built
    BuildNextQueuedHive();
    if (!inPlayNext) return;
    if (BoardRules* r = rules()) r->OnLevelHivesBuilt();
}

void Board::OpenInput() {
    live_.isWaitingActive = false;
    if (BoardRules* r = rules()) r->OnInputOpened();
}

void Board::BuildLevelHives(const std::vector<HiveContent>& hives) {
    PreloadPraise();
    live_.hiveSpawnQueue = hives;
    if (HiveShelf* shelf = refs.hiveShelf.get()) shelf->Plan(hives);
    if (live_.hiveSpawnQueue.size() > 1) BuildHive(live_.hiveSpawnQueue.back(), false, false);
    else if (live_.hiveSpawnQueue.size() == 1) BuildHive(live_.hiveSpawnQueue[0], true, true);
}

void Board::PreloadPraise() {
    Scene* s = scene();
    if (!s) return;
    bool turkish = RunCounters::Current().languageInEffect == ContentLanguages::codes[1];
    for (const Sprite& picture : turkish ? refs.praisePicturesTR : refs.praisePicturesEN)
        s->sprites().Preload(picture);
}

void Board::BuildNextQueuedHive() {
    size_t n = live_.hiveSpawnQueue.size();
    if (n >= 3) {
        live_.hiveSpawnQueue.pop_back();
        BuildHive(live_.hiveSpawnQueue.back(), false, false);
    } else if (n == 2) {
        live_.hiveSpawnQueue.pop_back();
        BuildHive(live_.hiveSpawnQueue.back(), true, false);
    } else {
        OpenInput();
        if (!live_.hiveSpawnQueue.empty()) BuildWordRows(live_.hiveSpawnQueue[0].words);
    }
}

void Board::ChangeToNextHive() {
    live_.letters.clear();
    if (HivePattern* solved = live_.hivePatterns.back().get()) solved->DestroyHive();
    HivePattern* next = live_.hivePatterns[live_.hivePatterns.size() - 2].get();
    next->SetState(true);
    for (auto& ref : live_.wordHoldersObjects)
        if (GameObject* g = ref.get()) hh::Destroy(g);
    live_.wordHoldersObjects.clear();
    live_.wordHolderLetterHolders.clear();
    for (auto& ref : next->letters)
        if (Letter* tile = ref.get()) live_.letters.emplace(tile->GetUniqueName(), tile);
    BuildWordRows(next->hive.words);
    live_.hivePatterns.pop_back();
}

void Board::BringNextHive() {
    ChangeToNextHive();
    Log::Info(name(), "Raycast will be opened after 0.5 ms");
    Invoke("OpenInput", 0.5f);
}

void Board::ClearBoard() {
    live_.readyLetters = 0;
    live_.letters.clear();
    CancelInvoke();
    UpdateEnteredText(true);
    for (auto& ref : live_.wordHoldersObjects)
        if (GameObject* g = ref.get()) hh::Destroy(g);
    live_.wordHoldersObjects.clear();
    live_.wordHolderLetterHolders.clear();
    for (auto& ref : live_.hivePatterns)
        if (HivePattern* h = ref.get()) h->DestroyHive();
    live_.hivePatterns.clear();
    live_.openedLetters.clear();
    live_.hiveSpawnQueue.clear();
}

// ---- selection ----

void Board::EnterTile(const std::string& raw) {
    if (live_.isWaitingActive) return;
    auto it = live_.letters.find(raw);
    if (it == live_.letters.end())
        throw std::out_of_range("no tile named " + raw + " in the hive in play");
    Letter* tile = it->second.get();
    if (!tile) return;
    if (tile->selected) {
        DeselectTile(raw);
        return;
    }
    if (live_.openedLetters.empty()) {
        LetterSelect(tile, raw);
        return;
    }
    Letter* last = live_.openedLetters.back().get();
    if (!last) return;
    bool neighbour = std::any_of(last->neighbors.begin(), last->neighbors.end(),
                                 [tile](const Ref<Letter>& n) { return n.get() == tile; });
    if (last->neighbors.empty() || !neighbour) return;
    if (std::find(live_.openedLetters.begin(), live_.openedLetters.end(), tile) !=
        live_.openedLetters.end()) {
        Letter* secondToLast = live_.openedLetters.size() >= 2
                                   ? live_.openedLetters[live_.openedLetters.size() - 2].get()
                                   : nullptr;
        if (secondToLast && secondToLast->selected) DeselectTile(raw);
        return;
    }
    if (tile->selected) return;
    LetterSelect(tile, raw);
}

void Board::LetterSelect(Letter* letter, const std::string& raw) {
    if (SoundManager* s = refs.soundManager.get()) s->SoundLetter();
    live_.openedLetters.emplace_back(letter);
    letter->SetSelected(true);
    live_.enteredSequence += "-" + raw;
    live_.enteredWord += letter->letter;
    Log::Info(name(), "Letter Selecting. Letter: " + letter->letter);
    UpdateEnteredText(false);
    live_.lastLetterVector = letter->transform().position();
    BoardRules* r = rules();
    if (!r) return;
    if (refs.autoSelectWordInEnteredSequence) r->JudgeSelection(true, false);
    else if (int(live_.openedLetters.size()) == UnfilledCells()) r->JudgeSelection(false, true);
}

void Board::CheckSelection(bool justChecking) {
    if (BoardRules* r = rules()) r->JudgeSelection(justChecking, false);
}

int Board::UnfilledCells() const {
    int n = 0;
    for (auto& ref : live_.wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && !h->isFoundedWithoutHint) ++n;
    return n;
}

void Board::RemoveLastSelected() {
    if (live_.openedLetters.empty()) return;
    if (Letter* last = live_.openedLetters.back().get()) last->SetSelected(false);
    live_.openedLetters.pop_back();
    bool single = live_.enteredSequence.find('-') == std::string::npos;
    if (single) {
        // One tile: there is no "-" to cut, so the whole entry goes.
        UpdateEnteredText(true);
        ClearSelection();
        return;
    }
    live_.enteredSequence.erase(live_.enteredSequence.size() -
                                std::min<size_t>(4, live_.enteredSequence.size()));
    PopLetter(live_.enteredWord);
    UpdateEnteredText(false);
}

void Board::DeselectTile(const std::string& raw) {
    Log::Info(name(), "Letter de-selecting");
    bool endsWith = raw.size() <= live_.enteredSequence.size() &&
                    live_.enteredSequence.compare(live_.enteredSequence.size() - raw.size(),
                                                  raw.size(), raw) == 0;
    if (endsWith || raw.empty()) {
        RemoveLastSelected();
        return;
    }
    std::vector<std::string> parts = SplitNames(live_.enteredSequence);
    auto at = std::find(parts.begin(), parts.end(), raw);
    size_t index = at == parts.end() ? 0 : size_t(at - parts.begin());
    size_t after = parts.size() - 1 - index;
    for (size_t i = 0; i < after; ++i) RemoveLastSelected();
}

void Board::UpdateEnteredText(bool erase) {
    if (erase) {
        live_.isLetterWriting = false;
        live_.enteredSequence.clear();
        live_.enteredWord.clear();
    }
    if (!live_.enteredSequence.empty() && live_.enteredSequence[0] == '-')
        live_.enteredSequence.erase(0, 1);
    if (Text* t = refs.writedText.get()) t->setText(live_.enteredWord);
    Image* backdrop = refs.writerImageHolder.get();
    if (live_.enteredWord.empty()) {
        if (Animation* a = refs.writedAnimSource.get(); a && refs.alphaCloseClip)
            a->Play(refs.alphaCloseClip);
        if (Animation* a = refs.questionAnimSource.get(); a && refs.alphaOpenClip)
            a->Play(refs.alphaOpenClip);
        if (backdrop) backdrop->gameObject()->SetActive(false);
        live_.isLetterWriting = false;
    } else {
        if (backdrop) backdrop->gameObject()->SetActive(true);
        if (!live_.isLetterWriting) {
            live_.isLetterWriting = true;
            if (Animation* a = refs.writedAnimSource.get(); a && refs.alphaOpenClip)
                a->Play(refs.alphaOpenClip);
            if (Animation* a = refs.questionAnimSource.get(); a && refs.alphaCloseClip)
                a->Play(refs.alphaCloseClip);
        }
    }
}

void Board::ClearSelection() {
    if (live_.isWaitingActive) return;
    Log::Info(name(), "Sequence Check: Wrong");
    for (auto& ref : live_.openedLetters)
        if (Letter* l = ref.get()) l->SetSelected(false);
    live_.openedLetters.clear();
    UpdateEnteredText(true);
}

void Board::RejectWord() {
    if (live_.isWaitingActive) return;
    std::vector<Ref<Letter>> tried = live_.openedLetters;
    ClearSelection();
    if (tried.size() < 2) return;  // a single tile is no word: it is just let go
    if (SoundManager* s = refs.soundManager.get()) s->SoundLose();
    for (auto& ref : tried)
        if (Letter* l = ref.get()) l->Shake();
}

// ---- word rows ----

void Board::BuildWordRows(std::vector<WordContent> _words) {
    live_.firstLetterHolders.clear();
    live_.hiveSpawnQueue.clear();
    live_.words = std::move(_words);
    live_.originalWordCount = int(live_.words.size());
    if (live_.letterHolderWidth == 0) MeasureWordRows();
    std::vector<int> counts;
    for (const WordContent& w : live_.words) counts.push_back(LetterCount(w.answerDecoded));
    GameObject* rows[] = {refs.letterHolderSpawnPosRow1.get(), refs.letterHolderSpawnPosRow2.get(),
                          refs.letterHolderSpawnPosRow3.get()};
    auto plan = WordRowLayout::Plan(counts, live_.letterHolderXCapability);
    for (size_t r = 0; r < plan.size(); ++r)
        for (int item : plan[r]) {
            if (item == WordRowLayout::gap) BuildRowGap(rows[r], "");
            else BuildWordCells(live_.words[size_t(item)], rows[r]);
        }
    if (Image* backdrop = refs.writerImageHolder.get()) backdrop->gameObject()->SetActive(false);
    if (BoardRules* r = rules()) r->OnWordRowsBuilt();
}

void Board::BuildWordCells(const WordContent& word, GameObject* spawnPos) {
    std::vector<std::string> names = SplitNames(word.answer);
    for (size_t i = 0; i < names.size(); ++i) {
        GameObject* cell = spawnPos->Attach(refs.letterHolder());
        auto* holder = cell->GetComponent<LetterHolder>();
        live_.wordHolderLetterHolders.emplace_back(holder);
        live_.wordHoldersObjects.emplace_back(cell);
        holder->Set(word, LetterAt(word.answerDecoded, int(i)), names[i]);
        if (i == 0) live_.firstLetterHolders.emplace_back(holder);
    }
}

void Board::BuildRowGap(GameObject* spawnPos, const std::string& gapName) {
    GameObject* gap = spawnPos->Attach(refs.letterHolderSpace());
    live_.wordHoldersObjects.emplace_back(gap);
    if (!gapName.empty()) gap->name = gapName;
}

// ---- found words ----

Transform* Board::CellOf(const WordContent& word, const std::string& seq) {
    for (auto& ref : live_.wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && h->word.id == word.id && h->sequence == seq)
            return &h->transform();
    return nullptr;
}

void Board::StartFlight(const WordContent& word, int index) {
    std::vector<std::string> names = SplitNames(word.answer);
    if (index < 0 || index >= int(names.size())) return;
    const std::string& name = names[size_t(index)];
    auto it = live_.letters.find(name);
    if (it == live_.letters.end())
        throw std::out_of_range("no tile named " + name + " in the hive in play");
    Letter* tile = it->second.get();
    if (!tile) return;
    std::erase_if(live_.letterMoveQueue, [tile](const Ref<Letter>& r) { return r.get() == tile; });
    std::erase_if(live_.openedLetters, [tile](const Ref<Letter>& r) { return r.get() == tile; });
    tile->Found(CellOf(word, name), index, word);
}

void Board::SendWordToCells(const WordContent& word) {
    for (auto& ref : live_.wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && h->word.id == word.id) {
            h->isFounded = true;
            h->isFoundedWithoutHint = true;
        }
    StartFlight(word, 0);
    UpdateEnteredText(true);
}

void Board::TileHalfWay(const WordContent& word, int letterIndex) {
    if (letterIndex + 1 >= int(SplitNames(word.answer).size())) return;
    StartFlight(word, letterIndex + 1);
}

void Board::TileLanded() {
    ++live_.readyLetters;
    int cells = int(live_.wordHolderLetterHolders.size());
    if (live_.readyLetters == cells) {
        Log::Info(name(), "Hive solved. Last word goes to holders");
        live_.readyLetters = 0;
        if (BoardRules* r = rules()) r->OnHiveSolved();
    } else if (live_.readyLetters > cells) {
        Log::Info(name(), "Hive solved. Continues to next hive");
        live_.readyLetters = 0;
        if (BoardRules* r = rules()) r->OnHiveSolved();
    }
}

void Board::FindEveryWord() {
    PlayWordFoundEffects();
    live_.isWaitingActive = true;
    std::vector<WordContent> remaining = live_.words;
    for (const WordContent& w : remaining) SendWordToCells(w);
    live_.openedLetters.clear();
    Log::Info(name(), "All words found automatically. Auto continue...");
    ++live_.readyLetters;
}

// ---- effects ----

void Board::PlayFireworks() {
    if (!refs.particlePass || !refs.particleSpawnPos) return;
    std::unique_ptr<GameObject> fx = refs.particlePass();
    GameObject* placed = refs.particleSpawnPos->Attach(std::move(fx));
    placed->transform().setPosition({0, 0, 0});
}

void Board::PlayWordFoundEffects() {
    if (SoundManager* s = refs.soundManager.get()) s->SoundCorrectWord();
    PlayFireworks();
    if (Random::Range(0, 2) == 0 && refs.particleScript) {
        // Over the hives and the flying tiles, and wholly on the screen as it rises.
        GameObject* layer = refs.particleSpawnPos ? refs.particleSpawnPos.get() : gameObject();
        GameObject* praise = layer->Attach(refs.particleScript());
        praise->transform().setPosition(live_.lastLetterVector);
        KeepOnScreen(*praise, refs.praiseRise);
    }
}

void Board::KeepOnScreen(GameObject& g, float rise) const {
    Canvas* canvas = refs.mainCanvas.get();
    if (!canvas) return;
    Vec2 screen[4], own[4];
    canvas->transform().GetWorldCorners(screen);
    g.transform().GetWorldCorners(own);
    float up = rise * g.transform().lossyScale().y;
    float dx = std::max(0.0f, screen[0].x - own[0].x) - std::max(0.0f, own[2].x - screen[2].x);
    float dy = std::max(0.0f, screen[0].y - own[0].y) - std::max(0.0f, own[2].y + up - screen[2].y);
    Vec3 p = g.transform().position();
    g.transform().setPosition({p.x + dx, p.y + dy, p.z});
}

void Board::SendHintEffect(Vec3 targetPos) {
    if (!refs.particleHint || !refs.particleSpawnPos) return;
    Vec3 start =
        refs.particleHintSpawnPos ? refs.particleHintSpawnPos->transform().position() : Vec3{};
    GameObject* fx = refs.particleSpawnPos->Attach(refs.particleHint());
    fx->transform().setPosition(start);
    if (auto* hint = fx->GetComponent<AnimHint>()) hint->SetTarget(this, targetPos);
}

}  // namespace hh

namespace hh {

// ---- checks and hints of the level screens ----

const WordContent* Board::SpelledWord() const {
    auto it = std::find_if(live_.words.begin(), live_.words.end(), [this](const WordContent& w) {
        return w.answerDecoded == live_.enteredWord;
    });
    return it == live_.words.end() ? nullptr : &*it;
}

void Board::CheckSpelledWord(bool justChecking) {
    if (live_.isWaitingActive || live_.openedLetters.empty()) return;
    int n = int(live_.openedLetters.size());
    int m = int(std::count_if(live_.wordHolderLetterHolders.begin(),
                              live_.wordHolderLetterHolders.end(), [](const Ref<LetterHolder>& r) {
                                  const LetterHolder* h = r.get();
                                  return h && !h->isFounded;
                              }));
    BoardRules* judge = rules();
    const WordContent* word = SpelledWord();
    if (word && n == m) {
        if (judge) judge->TakeWord();
        return;
    }
    if (word) {
        std::vector<std::string> path = SplitNames(word->answer);
        bool ownTiles = std::all_of(
            live_.openedLetters.begin(), live_.openedLetters.end(), [&](const Ref<Letter>& r) {
                Letter* l = r.get();
                return l && std::find(path.begin(), path.end(), l->GetUniqueName()) != path.end();
            });
        // A palindrome traced from its last tile is the same word on the same tiles.
        if (ContentChecks::TracesWord(word->answer, live_.enteredSequence) ||
            live_.words.size() == 1 || ownTiles) {
            if (judge) judge->TakeWord();
            return;
        }
        ErrorNotification("career_same_word");
        RejectWord();
        return;
    }
    if (!justChecking) RejectWord();
}

std::optional<WordContent> Board::TakeSpelledWord(int& foundInHive) {
    if (live_.isWaitingActive) return std::nullopt;
    Log::Info(name(), "Sequence Check: True");
    if (live_.originalWordCount <= 1 || foundInHive >= live_.originalWordCount) {
        FindEveryWord();
        return std::nullopt;
    }
    const WordContent* spelled = SpelledWord();
    if (!spelled) return std::nullopt;
    WordContent word = *spelled;
    Log::Info(name(), "Word Found! Answer: " + word.answerDecoded);
    ++foundInHive;
    TakeSelectedTiles();
    return word;
}

void Board::TakeSelectedTiles() {
    for (auto& ref : live_.openedLetters)
        if (Letter* l = ref.get()) l->FoundPre();
    // The taken tiles fly on their own, found and out of reach: the selection lets them go at
    // once, so the next word's tiles (a drag, a typed letter) start a selection of their own
    // while they fly, and Enter or Escape meanwhile has no selection to check or clear.
    live_.openedLetters.clear();
}

void Board::CompleteWord(const WordContent& taken) {
    WordContent word = taken;  // `taken` may be one of the remaining words, erased below
    SendWordToCells(word);
    for (auto& ref : live_.wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && h->word.id == word.id) h->Found(false);
    std::erase_if(live_.words, [&](const WordContent& w) { return w.id == word.id; });
}

bool Board::RestoreFoundWord(int wordId) {
    auto word = std::find_if(live_.words.begin(), live_.words.end(),
                             [wordId](const WordContent& w) { return w.id == wordId; });
    if (word == live_.words.end()) return false;
    for (auto& ref : live_.wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && h->word.id == wordId) {
            h->Found(false);
            h->Fill();
            ++live_.readyLetters;
        }
    for (const std::string& tileName : SplitNames(word->answer))
        if (auto tile = live_.letters.find(tileName); tile != live_.letters.end())
            if (Letter* l = tile->second.get()) {
                l->FoundPre();
                l->isNotified = true;
                l->gameObject()->SetActive(false);
            }
    live_.words.erase(word);
    return true;
}

void Board::RestoreHintedCell(int wordId, const std::string& tile) {
    for (auto& ref : live_.wordHolderLetterHolders)
        if (LetterHolder* h = ref.get();
            h && h->word.id == wordId && h->sequence == tile && !h->isFounded)
            h->Found(true);
}

void Board::CheckOnBackground() {
    if (!gameObject()->activeInHierarchy() || live_.openedLetters.empty()) return;
    bool anyFound = std::any_of(live_.openedLetters.begin(), live_.openedLetters.end(),
                                [](const Ref<Letter>& r) {
                                    const Letter* l = r.get();
                                    return l && l->isFound;
                                });
    if (anyFound) return;
    if (SoundManager* s = refs.soundManager.get()) s->SoundBack();
    CheckSelection(false);
}

bool Board::CellLeftForHint() {
    bool anyHidden =
        std::any_of(live_.wordHolderLetterHolders.begin(), live_.wordHolderLetterHolders.end(),
                    [](const Ref<LetterHolder>& r) {
                        const LetterHolder* h = r.get();
                        return h && !h->isFounded;
                    });
    if (anyHidden) return true;
    ErrorNotification("no_hint_use");
    Log::Info(name(), "Hint not using. No any letter left to pick");
    return false;
}

LetterHolder* Board::HintRandomCell() {
    auto unfilled = [](const std::vector<Ref<LetterHolder>>& cells) {
        std::vector<LetterHolder*> out;
        for (auto& ref : cells)
            if (LetterHolder* h = ref.get(); h && !h->isFounded) out.push_back(h);
        return out;
    };
    std::vector<LetterHolder*> candidates = unfilled(live_.firstLetterHolders);
    if (candidates.empty()) candidates = unfilled(live_.wordHolderLetterHolders);
    if (candidates.empty()) return nullptr;
    LetterHolder* cell = candidates[size_t(Random::Range(0, int(candidates.size())))];
    live_.tempHintLH = cell;
    live_.isHintUsable = false;
    SendHintEffect(cell->transform().position());
    return cell;
}

}  // namespace hh
