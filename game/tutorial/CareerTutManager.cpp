/*
 * Runs the tutorial's levels on the board shared through ManagerBase. OnEnable starts at level 1;
 * OpenLevel builds a level or, past the last one, reports a guidance step; HiveSolved and a used
 * pass raise levelIndex and call OpenLevel again. The flag isWaitingActive is the input gate:
 * OpenLevel shuts it, TutReady and NotifyRaycast open it, and hints and passes are refused while
 * it is shut. GameTutorialStep takes no step number, so the order of its calls matters.
 */
#include "game/tutorial/CareerTutManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/app/AdsManager.h"
#include "game/app/Language.h"
#include "game/app/UtilScript.h"
#include "game/career/CareerArithmetic.h"
#include "game/feedback/SoundManager.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/LetterHolder.h"
#include "game/state/Global.h"
#include "game/tutorial/TutorialManager.h"

namespace hh {

CareerTutManager::CareerTutManager() {
    // Invoke takes a method by its text name, so "SecondHive" here must match the string
    // HiveSolved passes.
    RegisterMethod("HiveSolved", [this] { HiveSolved(); });
    RegisterMethod("SecondHive", [this] { SecondHive(); });
    RegisterMethod("TutReady", [this] { TutReady(); });
}

// The pointer goes into gameData and is not the caller's to free. On null levelCount is 0, so
// OpenLevel ends the tutorial before CreateLevel could dereference it.
const DMCareer* CareerTutManager::GetCareer() const {
    if (Global::tempClientLanguage == Global::languages[0]) return &gameData.careerEN;
    if (Global::tempClientLanguage == Global::languages[1]) return &gameData.careerTR;
    return nullptr;
}

int CareerTutManager::levelCount() const {
    const DMCareer* career = GetCareer();
    return career ? int(career->categories.size()) : 0;
}

// ---- the screen ----

void CareerTutManager::OnEnable() {
    liveState().levelIndex = 1;
    liveState().isWaitingActive = true;
    if (SoundManager* s = refs.soundManager.get()) s->SetMusicVolume(true);
    if (AdsManager* a = refs.adsManager.get()) a->BannerVisibility(true);
    liveState().readyLetters = 0;
    UpdateEnteredText(true);
    liveState().hiveIndex = 0;
    // Comes last, since it reads the level number set above.
    OpenLevel(false);
}

void CareerTutManager::OnDisable() {
    if (SoundManager* s = refs.soundManager.get()) s->SetMusicVolume(false);
    if (AdsManager* a = refs.adsManager.get()) a->BannerVisibility(false);
}

void CareerTutManager::TutReady() {
    liveState().isWaitingActive = false;
    if (TutorialManager* t = tutorialManager.get()) t->GameTutDelayedActivater();
}

// ---- a level ----

void CareerTutManager::OpenLevel(bool /*isPassUsed*/) {
    liveState().isWaitingActive = true;
    // Levels count from 1: with three categories, index 4 ends the content, and the gate is left
    // shut.
    if (levelCount() < live().levelIndex) {
        if (TutorialManager* t = tutorialManager.get()) t->GameTutorialStep();
        return;
    }
    CreateLevel();
}

void CareerTutManager::ClearBeforeCreatingLevel() {
    currentWordIndex = 0;
    ClearBoard();
}

void CareerTutManager::CreateLevel() {
    ClearBeforeCreatingLevel();
    const DMCareer& career = *GetCareer();
    const DMCategory& category = career.categories.at(size_t(live().levelIndex - 1));
    std::string question = CareerArithmetic::IsHiddenLevel(live().levelIndex) ? Language::Get("level_hidden") : category.name;
    // The content spells line breaks as two characters, a backslash and a letter, so two are
    // erased each time, with no space put in their place.
    for (const char* seq : {"\\n", "\\r"})
        for (size_t at; (at = question.find(seq)) != std::string::npos;) question.erase(at, 2);
    if (Text* t = refs.questionText.get()) t->setText(question);
    if (Text* t = levelText.get()) t->setText(Language::Get("level") + " " + std::to_string(live().levelIndex));
    // Levels are matched by id, not by position; a category without a level gets an empty hive
    // list.
    auto level = std::find_if(career.levels.begin(), career.levels.end(),
                              [&](const DMLevel& l) { return l.levelID == category.id; });
    std::vector<DMHive> hives = level != career.levels.end() ? level->hives : std::vector<DMHive>{};
    UtilScript::Log(name(), "Creating Hive of Level ID: " + std::to_string(category.id) +
                                ". Total Hive Count: " + std::to_string(hives.size()));
    BuildLevelHives(hives);
    TutorialManager* t = tutorialManager.get();
    if (!t) return;
    // These tests use the content's id, not levelIndex, so renumbering the content would move the
    // guidance steps.
    if (category.id == 3) t->GameTutorialStep();
    if (category.id == 2) {
        t->GameTutorialStep();
        SetHandAnim();
    }
}

void CareerTutManager::HiveReady() {
    // Read before the build, which may change the queue; a queue of one or none counts as the
    // last.
    bool last = live().hiveSpawnQueue.size() < 2;
    BuildNextQueuedHive();
    if (last) SetHandAnim();  // the hive in play has its word rows now
}

void CareerTutManager::HiveSolved() {
    // With one pattern or none left the level is done; otherwise the next hive slides in.
    if (live().hivePatterns.size() <= 1) {
        ++liveState().levelIndex;
        OpenLevel(false);
        return;
    }
    currentWordIndex = 0;
    ChangeToNextHive();
    UtilScript::Log(name(), "Raycast will be opened after 0.5 ms");
    // Both delays run from this moment, so the gate opens 0.15 before the hand and the guidance
    // step arrive.
    Invoke("NotifyRaycast", 0.5f);
    Invoke("SecondHive", 0.65f);
}

void CareerTutManager::SecondHive() {
    SetHandAnim();
    if (TutorialManager* t = tutorialManager.get()) t->GameTutorialStep();
}

// ---- words ----

void CareerTutManager::WordCheckTrue() {
    if (std::optional<DMWord> word = TakeSpelledWord(currentWordIndex)) WordFound(*word);
}

void CareerTutManager::WordFound(const DMWord& word) {
    WordFoundFinal(word);
    // Cells are marked before SetHandAnim runs, because it leaves out cells by their found flag.
    for (auto& ref : live().wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && h->word.id == word.id) h->Found(false);
    if (word.id == 3 || word.id == 4) SetHandAnim();  // its cells leave the hand's path
    if (currentWordIndex == live().orjWordsCount) AnimLetterFound();
    // `word` must not refer into this list, as its id is still read while elements are moved;
    // WordCheckTrue passes its own copy.
    std::erase_if(liveState().words, [&](const DMWord& w) { return w.id == word.id; });
}

void CareerTutManager::SetHandAnim() {
    std::vector<Vec3> path;
    for (auto& ref : live().wordHolderLetterHolders) {
        LetterHolder* cell = ref.get();
        // A cell opened only by a hint stays in the path, as the player has still to spell it.
        if (!cell || cell->isFoundedWithoutHint) continue;
        auto tile = live().letters.find(cell->sequence);
        if (tile == live().letters.end() || !tile->second) continue;
        path.push_back(tile->second->transform().position());
    }
    // An empty path is not passed on: TutorialGuide::StartHandAnim would take it as nothing left
    // to point at and let go of a button too.
    if (!path.empty())
        if (TutorialManager* t = tutorialManager.get()) t->StartHandAnim(path);
}

// ---- free hints and passes ----

void CareerTutManager::UseHint() {
    if (live().isHintUsable) WordFoundRandom();
}

void CareerTutManager::WordFoundRandom() {
    // Tested before the click sound, so a refused hint is silent.
    if (live().isWaitingActive || !CellLeftForHint()) return;
    if (SoundManager* s = refs.soundManager.get()) s->SoundClick();
    WordFoundRandomFinal();
}

void CareerTutManager::WordFoundAll(bool isPassUsed, bool /*byPassNetwork*/) {
    if (!isPassUsed) {
        WordFoundAllFinal();
        return;
    }
    if (live().isWaitingActive) return;
    if (SoundManager* s = refs.soundManager.get()) s->SoundBack();
    AnimFireworks();
    // A pass skips the remaining hives of the level too. OpenLevel then shuts the gate, so a
    // second press before it reopens does not skip another level.
    ++liveState().levelIndex;
    OpenLevel(false);
}

}  // namespace hh
