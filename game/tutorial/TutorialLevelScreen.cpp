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
    RegisterMethod("HiveSolved", [this] { HiveSolved(); });
    RegisterMethod("SecondHive", [this] { SecondHive(); });
    RegisterMethod("TutReady", [this] { TutReady(); });
}

const CareerContent* TutorialLevelScreen::GetCareer() const {
    if (RunCounters::languageInEffect == ContentLanguages::codes[0]) return &gameData.careerEN;
    if (RunCounters::languageInEffect == ContentLanguages::codes[1]) return &gameData.careerTR;
    return nullptr;
}

int TutorialLevelScreen::levelCount() const {
    const CareerContent* career = GetCareer();
    return career ? int(career->categories.size()) : 0;
}

// ---- the screen ----

void TutorialLevelScreen::OnEnable() {
    liveState().levelIndex = 1;
    liveState().isWaitingActive = true;
    if (SoundManager* s = refs.soundManager.get()) s->SetMusicVolume(true);
    liveState().readyLetters = 0;
    UpdateEnteredText(true);
    liveState().hiveIndex = 0;
    OpenLevel(false);
}

void TutorialLevelScreen::OnDisable() {
    if (SoundManager* s = refs.soundManager.get()) s->SetMusicVolume(false);
}

void TutorialLevelScreen::TutReady() {
    liveState().isWaitingActive = false;
    if (TutorialGuide* t = tutorialManager.get()) t->GameTutDelayedActivater();
}

// ---- a level ----

void TutorialLevelScreen::OpenLevel(bool /*isPassUsed*/) {
    liveState().isWaitingActive = true;
    if (levelCount() < live().levelIndex) {
        FinishContent();
        return;
    }
    CreateLevel();
}

void TutorialLevelScreen::FinishContent() {
    ClearBeforeCreatingLevel();
    // Nothing is left to answer: the question goes with the hive.
    if (Animation* a = refs.questionAnimSource.get(); a && refs.alphaCloseClip)
        a->Play(refs.alphaCloseClip);
    if (TutorialGuide* t = tutorialManager.get()) {
        t->StartHandAnim({});
        t->GameTutorialStep();
    }
}

Rect TutorialLevelScreen::DescriberArea() const {
    Rect screen = BubblePlacement::WorldRect(*gameObject());
    Animation* question = refs.questionAnimSource.get();
    if (!question) return screen;
    Rect card = BubblePlacement::WorldRect(*question->gameObject());
    float top = std::min(screen.y + screen.height, card.y + card.height);
    return {screen.x, screen.y, screen.width, top - screen.y};
}

void TutorialLevelScreen::AddBoardRects(std::vector<Rect>& out) const {
    if (Animation* question = refs.questionAnimSource.get())
        out.push_back(BubblePlacement::WorldRect(*question->gameObject()));
    for (const Ref<GameObject>& row : {refs.letterHolderSpawnPosRow1, refs.letterHolderSpawnPosRow2,
                                       refs.letterHolderSpawnPosRow3})
        if (GameObject* r = row.get(); r && r->childCount() > 0)
            out.push_back(BubblePlacement::WorldRect(*r));
    HiveShelf* shelf = refs.hiveShelf.get();
    if (!shelf || live().hivePatterns.empty()) return;
    auto toWorld = [shelf](Rect r) {
        Vec2 low = shelf->transform().TransformPoint({r.x, r.y});
        Vec2 high = shelf->transform().TransformPoint({r.x + r.width, r.y + r.height});
        return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                    std::abs(high.y - low.y)};
    };
    // The solved hives are gone; a footprint past the level's hives is empty.
    out.push_back(toWorld(shelf->InPlayFootprint(solvedHives_)));
    for (int i = solvedHives_ + 1; shelf->WaitingFootprint(i).width > 0; ++i)
        out.push_back(toWorld(shelf->WaitingFootprint(i)));
}

void TutorialLevelScreen::ClearBeforeCreatingLevel() {
    currentWordIndex = 0;
    solvedHives_ = 0;
    hintWaiting_ = false;
    ClearBoard();
}

void TutorialLevelScreen::CreateLevel() {
    ClearBeforeCreatingLevel();
    const CareerContent& career = *GetCareer();
    const QuestionContent& category = career.categories.at(size_t(live().levelIndex - 1));
    std::string question = CareerArithmetic::IsHiddenLevel(live().levelIndex)
                               ? Language::Get("level_hidden")
                               : category.name;
    for (const char* seq : {"\\n", "\\r"})
        for (size_t at; (at = question.find(seq)) != std::string::npos;) question.erase(at, 2);
    if (Text* t = refs.questionText.get()) t->setText(question);
    if (Text* t = levelText.get())
        t->setText(Language::Get("level") + " " + std::to_string(live().levelIndex));
    auto level = std::find_if(career.levels.begin(), career.levels.end(),
                              [&](const LevelContent& l) { return l.levelID == category.id; });
    std::vector<HiveContent> hives =
        level != career.levels.end() ? level->hives : std::vector<HiveContent>{};
    Log::Info(name(), "Creating Hive of Level ID: " + std::to_string(category.id) +
                          ". Total Hive Count: " + std::to_string(hives.size()));
    BuildLevelHives(hives);
    TutorialGuide* t = tutorialManager.get();
    if (!t) return;
    if (category.id == 3) t->GameTutorialStep();
    if (category.id == 2) {
        t->GameTutorialStep();
        SetHandAnim();
    }
}

void TutorialLevelScreen::HiveReady() {
    bool last = live().hiveSpawnQueue.size() < 2;
    BuildNextQueuedHive();
    if (!last) return;
    SetHandAnim();  // the hive in play has its word rows now
    UseWaitingHint();
}

void TutorialLevelScreen::HiveSolved() {
    if (live().hivePatterns.size() <= 1) {
        ++liveState().levelIndex;
        OpenLevel(false);
        return;
    }
    currentWordIndex = 0;
    ++solvedHives_;
    ChangeToNextHive();
    Log::Info(name(), "Raycast will be opened after 0.5 ms");
    Invoke("NotifyRaycast", 0.5f);
    Invoke("SecondHive", 0.65f);
}

void TutorialLevelScreen::SecondHive() {
    SetHandAnim();
    if (TutorialGuide* t = tutorialManager.get()) t->GameTutorialStep();
}

// ---- words ----

void TutorialLevelScreen::WordCheckTrue() {
    if (std::optional<WordContent> word = TakeSpelledWord(currentWordIndex)) WordFound(*word);
}

void TutorialLevelScreen::WordFound(const WordContent& word) {
    WordFoundFinal(word);
    for (auto& ref : live().wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && h->word.id == word.id) h->Found(false);
    if (word.id == 3 || word.id == 4) SetHandAnim();  // its cells leave the hand's path
    if (currentWordIndex == live().originalWordCount) AnimLetterFound();
    std::erase_if(liveState().words, [&](const WordContent& w) { return w.id == word.id; });
}

void TutorialLevelScreen::SetHandAnim() {
    std::vector<Vec3> path;
    for (auto& ref : live().wordHolderLetterHolders) {
        LetterHolder* cell = ref.get();
        if (!cell || cell->isFoundedWithoutHint) continue;
        auto tile = live().letters.find(cell->sequence);
        if (tile == live().letters.end() || !tile->second) continue;
        path.push_back(tile->second->transform().position());
    }
    if (!path.empty())
        if (TutorialGuide* t = tutorialManager.get()) t->StartHandAnim(path);
}

// ---- free hints and passes ----

void TutorialLevelScreen::UseHint() {
    if (live().isHintUsable) WordFoundRandom();
}

void TutorialLevelScreen::NotifyRaycast() {
    liveState().isWaitingActive = false;
    UseWaitingHint();
}

void TutorialLevelScreen::UseWaitingHint() {
    if (!hintWaiting_ || live().isWaitingActive || live().wordHolderLetterHolders.empty()) return;
    hintWaiting_ = false;
    WordFoundRandom();
}

void TutorialLevelScreen::WordFoundRandom() {
    // The guidance shows the hint as soon as the level starts, before its hive is in: a tap
    // then is kept for when the board opens rather than lost.
    if (live().isWaitingActive) {
        hintWaiting_ = true;
        return;
    }
    if (!CellLeftForHint()) return;
    if (SoundManager* s = refs.soundManager.get()) s->SoundClick();
    WordFoundRandomFinal();
    if (TutorialGuide* t = tutorialManager.get()) t->HintUsed();
}

void TutorialLevelScreen::WordFoundAll(bool isPassUsed, bool /*byPassNetwork*/) {
    if (!isPassUsed) {
        WordFoundAllFinal();
        return;
    }
    if (live().isWaitingActive) return;
    if (SoundManager* s = refs.soundManager.get()) s->SoundBack();
    AnimFireworks();
    ++liveState().levelIndex;
    OpenLevel(false);
}

}  // namespace hh
