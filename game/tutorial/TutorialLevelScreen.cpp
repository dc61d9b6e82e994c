/*
 * Plays the tutorial content on a board set through PlayOn, which has to come before the screen is
 * enabled. Enabling restarts at level 1 with input shut until TutReady opens it. Each solved hive
 * either brings the level's next one or opens the next level, and a pass jumps straight to that
 * level. Once the level number exceeds the content, the board is emptied instead. The current
 * word, solved hive count and waiting hint are reset together whenever a level is created, while
 * the guide receives steps and hand paths along the way.
 */
#include "game/tutorial/TutorialLevelScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/content/ContentLanguages.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/Language.h"
#include "game/puzzle/HiveShelf.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/LetterHolder.h"
#include "game/state/CareerArithmetic.h"
#include "game/state/RunCounters.h"
#include "game/tutorial/BubblePlacement.h"
#include "game/tutorial/TutorialGuide.h"

namespace hh {

TutorialLevelScreen::TutorialLevelScreen() {
    // Invoke looks methods up by these strings, so renaming "SecondHive" here means renaming it in
    // HiveSolved too.
    RegisterMethod("HiveSolved", [this] { HiveSolved(); });
    RegisterMethod("SecondHive", [this] { SecondHive(); });
    RegisterMethod("TutReady", [this] { TutReady(); });
}

void TutorialLevelScreen::PlayOn(Board& b) {
    board = &b;
    b.SetRules(*this, *this);
}

// Points into gameData, so the result is valid only as long as this component. Null makes
// levelCount 0.
const CareerContent* TutorialLevelScreen::GetCareer() const {
    if (RunCounters::Current().languageInEffect == ContentLanguages::codes[0])
        return &gameData.careerEN;
    if (RunCounters::Current().languageInEffect == ContentLanguages::codes[1])
        return &gameData.careerTR;
    return nullptr;
}

int TutorialLevelScreen::levelCount() const {
    const CareerContent* career = GetCareer();
    return career ? int(career->categories.size()) : 0;
}

// ---- the screen ----

void TutorialLevelScreen::OnEnable() {
    levelIndex_ = 1;
    board->SetWaiting(true);
    if (SoundManager* s = board->refs.soundManager.get()) s->SetMusicVolume(true);
    OpenLevel(false);
}

void TutorialLevelScreen::OnDisable() {
    // Unlike OnEnable, this tolerates a screen that was never given a board.
    if (Board* b = board.get())
        if (SoundManager* s = b->refs.soundManager.get()) s->SetMusicVolume(false);
}

void TutorialLevelScreen::TutReady() {
    board->SetWaiting(false);
    if (TutorialGuide* t = tutorialManager.get()) t->GameTutDelayedActivater();
}

// ---- a level ----

void TutorialLevelScreen::OpenLevel(bool /*isPassUsed*/) {
    board->SetWaiting(true);
    // With three categories, level 4 ends the content. A language without a tutorial counts 0
    // levels, so it ends at level 1 already, which is what lets CreateLevel dereference GetCareer
    // unchecked.
    if (levelCount() < levelIndex_) {
        FinishContent();
        return;
    }
    CreateLevel();
}

void TutorialLevelScreen::FinishContent() {
    ClearBeforeCreatingLevel();
    // Nothing is left to answer: the question goes with the hive.
    if (Animation* a = board->refs.questionAnimSource.get(); a && board->refs.alphaCloseClip)
        a->Play(board->refs.alphaCloseClip);
    if (TutorialGuide* t = tutorialManager.get()) {
        // The empty path hides the hand, which would otherwise go on over tiles that have been
        // cleared.
        t->StartHandAnim({});
        t->GameTutorialStep();
    }
}

Rect TutorialLevelScreen::DescriberArea() const {
    Rect screen = BubblePlacement::WorldRect(*gameObject());
    Animation* question = board->refs.questionAnimSource.get();
    if (!question) return screen;
    Rect card = BubblePlacement::WorldRect(*question->gameObject());
    // World y grows upwards. With a screen from 0 to 800 and a card from 600 to 700, the area is 0
    // to 700; a card reaching above the screen is cut at 800.
    float top = std::min(screen.y + screen.height, card.y + card.height);
    return {screen.x, screen.y, screen.width, top - screen.y};
}

void TutorialLevelScreen::AddBoardRects(std::vector<Rect>& out) const {
    const BoardSceneRefs& refs = board->refs;
    if (Animation* question = refs.questionAnimSource.get())
        out.push_back(BubblePlacement::WorldRect(*question->gameObject()));
    for (const Ref<GameObject>& row : {refs.letterHolderSpawnPosRow1, refs.letterHolderSpawnPosRow2,
                                       refs.letterHolderSpawnPosRow3})
        if (GameObject* r = row.get(); r && r->childCount() > 0)
            out.push_back(BubblePlacement::WorldRect(*r));
    HiveShelf* shelf = refs.hiveShelf.get();
    if (!shelf || board->live().hivePatterns.empty()) return;
    auto toWorld = [shelf](Rect r) {
        // Both corners are transformed and then sorted, so a mirrored or scaled shelf still gives
        // a positive width and height.
        Vec2 low = shelf->transform().TransformPoint({r.x, r.y});
        Vec2 high = shelf->transform().TransformPoint({r.x + r.width, r.y + r.height});
        return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                    std::abs(high.y - low.y)};
    };
    // The solved hives are gone; a footprint past the level's hives is empty.
    out.push_back(toWorld(shelf->InPlayFootprint(solvedHives_)));
    // Of three hives with one solved, index 1 is in play and 2 waits; index 3 has zero width and
    // ends the loop.
    for (int i = solvedHives_ + 1; shelf->WaitingFootprint(i).width > 0; ++i)
        out.push_back(toWorld(shelf->WaitingFootprint(i)));
}

void TutorialLevelScreen::ClearBeforeCreatingLevel() {
    currentWordIndex = 0;
    solvedHives_ = 0;
    hintWaiting_ = false;
    CancelInvoke();  // the guidance step of a hive that was still to slide in
    board->ClearBoard();
}

void TutorialLevelScreen::CreateLevel() {
    ClearBeforeCreatingLevel();
    const CareerContent& career = *GetCareer();
    // Level numbers start at 1 and categories at 0, so level 1 reads entry 0.
    const QuestionContent& category = career.categories.at(size_t(levelIndex_ - 1));
    std::string question = CareerArithmetic::IsHiddenLevel(levelIndex_)
                               ? Language::Get("level_hidden")
                               : category.name;
    // The content holds these as two visible characters, a backslash and a letter, hence the erase
    // of 2.
    for (const char* seq : {"\\n", "\\r"})
        for (size_t at; (at = question.find(seq)) != std::string::npos;) question.erase(at, 2);
    if (Text* t = board->refs.questionText.get()) t->setText(question);
    if (Text* t = levelText.get())
        t->setText(Language::Get("level") + " " + std::to_string(levelIndex_));
    // Hives are matched by category id, not by position; without a match the level is built with
    // an empty list.
    auto level = std::find_if(career.levels.begin(), career.levels.end(),
                              [&](const LevelContent& l) { return l.levelID == category.id; });
    std::vector<HiveContent> hives =
        level != career.levels.end() ? level->hives : std::vector<HiveContent>{};
    Log::Info(name(), "Creating Hive of Level ID: " + std::to_string(category.id) +
                          ". Total Hive Count: " + std::to_string(hives.size()));
    board->BuildLevelHives(hives);
    TutorialGuide* t = tutorialManager.get();
    if (!t) return;
    // These are category ids, not level numbers, so reordering the content moves the guidance
    // steps with the categories.
    if (category.id == 3) t->GameTutorialStep();
    if (category.id == 2) {
        t->GameTutorialStep();
        SetHandAnim();
    }
}

void TutorialLevelScreen::OnLevelHivesBuilt() {
    SetHandAnim();
    UseWaitingHint();
}

void TutorialLevelScreen::HiveSolved() {
    if (board->LastHiveInPlay()) {
        ++levelIndex_;
        OpenLevel(false);
        return;
    }
    // The word count belongs to one hive and starts over, while solvedHives_ runs on through the
    // level and tells AddBoardRects which hive is in play.
    currentWordIndex = 0;
    ++solvedHives_;
    board->BringNextHive();
    Invoke("SecondHive", 0.65f);
}

void TutorialLevelScreen::SecondHive() {
    SetHandAnim();
    if (TutorialGuide* t = tutorialManager.get()) t->GameTutorialStep();
}

// ---- words ----

void TutorialLevelScreen::TakeWord() {
    if (std::optional<WordContent> word = board->TakeSpelledWord(currentWordIndex))
        WordFound(*word);
}

void TutorialLevelScreen::WordFound(const WordContent& word) {
    board->CompleteWord(word);
    if (word.id == 3 || word.id == 4) SetHandAnim();  // its cells leave the hand's path
    // This class only ever resets currentWordIndex, so the count has to advance through
    // TakeSpelledWord. The effects play when it equals the hive's word count, for example 4 of 4.
    if (currentWordIndex == board->live().originalWordCount) board->PlayWordFoundEffects();
}

void TutorialLevelScreen::SetHandAnim() {
    std::vector<Vec3> path;
    const BoardLiveState& live = board->live();
    for (auto& ref : live.wordHolderLetterHolders) {
        LetterHolder* cell = ref.get();
        // A cell filled by a hint stays in the path, since the player has not found it yet.
        if (!cell || cell->isFoundedWithoutHint) continue;
        auto tile = live.letters.find(cell->sequence);
        if (tile == live.letters.end() || !tile->second) continue;
        path.push_back(tile->second->transform().position());
    }
    // An empty path is not handed over, because the guide would take it as an order to hide the
    // hand.
    if (!path.empty())
        if (TutorialGuide* t = tutorialManager.get()) t->StartHandAnim(path);
}

// ---- free hints and passes ----

void TutorialLevelScreen::UseHint() {
    if (board->live().isHintUsable) WordFoundRandom();
}

// Called both when input opens and when the word rows are built. Whichever comes first fails a
// condition and leaves the flag set for the other.
void TutorialLevelScreen::UseWaitingHint() {
    if (!hintWaiting_ || board->live().isWaitingActive ||
        board->live().wordHolderLetterHolders.empty())
        return;
    hintWaiting_ = false;
    WordFoundRandom();
}

void TutorialLevelScreen::WordFoundRandom() {
    // The guidance shows the hint as soon as the level starts, before its hive is in: a tap
    // then is kept for when the board opens rather than lost.
    if (board->live().isWaitingActive) {
        hintWaiting_ = true;
        return;
    }
    // With no cell left, the tap makes no sound and the guide is not told, so a hand pointing at
    // the hint stays there.
    if (!board->CellLeftForHint()) return;
    if (SoundManager* s = board->refs.soundManager.get()) s->SoundClick();
    WordFoundRandomFinal();
    if (TutorialGuide* t = tutorialManager.get()) t->HintUsed();
}

void TutorialLevelScreen::WordFoundAll(bool isPassUsed, bool /*byPassNetwork*/) {
    if (!isPassUsed) {
        board->FindEveryWord();
        return;
    }
    // OpenLevel shuts the board, so a second tap on pass cannot skip another level while the next
    // one is being set up.
    if (board->live().isWaitingActive) return;
    if (SoundManager* s = board->refs.soundManager.get()) s->SoundBack();
    board->PlayFireworks();
    ++levelIndex_;
    OpenLevel(false);
}

}  // namespace hh
