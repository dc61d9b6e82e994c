/*
 * Runs career levels in a loop: OpenLevel either builds a level or shows a panel, found words and
 * hints go into progress_ as they happen, and the last solved hive or a pass leads through
 * HiveSolved or FinishPass back to OpenLevel. Both ways of ending a level clear the kept progress,
 * raise levelIndex and call SetCareerLevel, which raises the stored counter, before the next level
 * opens. That order matters, because some steps need the counter from before the rise and others
 * from after it. The isWaitingActive flag refuses hints and passes while a level opens or a pass
 * is showing its words.
 */
#include "game/puzzle/CareerManager.h"

#include <algorithm>

#include "engine/anim/ReducedMotion.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/app/AdsManager.h"
#include "game/app/AnalyticsManager.h"
#include "game/app/AppActions.h"
#include "game/app/Language.h"
#include "game/app/LanguageSetterText.h"
#include "game/app/Maintainer.h"
#include "game/app/UtilScript.h"
#include "game/career/CareerArithmetic.h"
#include "game/feedback/SoundManager.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/LetterHolder.h"
#include "game/puzzle/content/ContentChecks.h"
#include "game/puzzle/content/ContentGetter.h"
#include "game/state/Global.h"

namespace hh {

// Delayed calls find their method by string, so each name here must match the one given to Invoke
// or CancelInvoke exactly.
CareerManager::CareerManager() {
    RegisterMethod("HiveSolved", [this] { HiveSolved(); });
    RegisterMethod("CheckForNewLevels", [this] { CheckForNewLevels(); });
    RegisterMethod("FinishPass", [this] { FinishPass(); });
}

// The language is read on every call, so nothing here has to be reset when it changes. A missing
// content getter also gives null, which OpenLevel handles like content that cannot be read.
const DMCareer* CareerManager::GetCareer() {
    ContentGetter* c = contentGetter.get();
    return c ? c->EnsureCareer(Global::tempClientLanguage) : nullptr;
}

// ---- the screen ----

void CareerManager::OnEnable() {
    // -1 makes UpdateMapView work out the section from the stored counter.
    UpdateMapView(-1);
    if (SoundManager* s = refs.soundManager.get()) s->SetMusicVolume(true);
    liveState().readyLetters = 0;
    // The index is taken from the counter again each time the screen comes up, and OpenLevel
    // depends on it being set first.
    liveState().levelIndex = CareerArithmetic::Counter();
    UpdateEnteredText(true);
    liveState().hiveIndex = 0;
    OpenLevel();
    // The wheel waits until OpenLevel is done, so that it comes up over the new level, and the
    // flag is dropped so that it comes only once.
    if (wheelAfterMap_) {
        wheelAfterMap_ = false;
        if (GameObject* w = spinWheelPopup.get()) w->SetActive(true);
    }
}

void CareerManager::OnDisable() {
    if (passRevealing_) FinishPass();  // leaving the screen goes on as a skip would
    if (SoundManager* s = refs.soundManager.get()) s->SetMusicVolume(false);
}

// A section without a sprite leaves the picture as it was: with 5 sprites, sections 0 to 4 change
// it and section 5 does not.
void CareerManager::UpdateMapView(int _section) {
    if (_section == -1) _section = UtilScript::GetSection(UtilScript::GetCareerLevelReal() + 2);
    if (Image* image = mapImage.get(); image && _section >= 0 && _section < int(mapSprites.size()))
        image->sprite = mapSprites[size_t(_section)];
}

// The tests run in a fixed order: the career must exist before its size is read, and the index
// must be inside it before CheckLevel looks at that level. Each early return clears the old board
// first, so no earlier level is left behind a panel.
void CareerManager::OpenLevel() {
    // Raised before any test, so it stays up on the early returns too and keeps hints and passes
    // refused while a panel is showing.
    liveState().isWaitingActive = true;
    const std::string& language = Global::tempClientLanguage;
    const DMCareer* career = GetCareer();
    if (!career || career->levels.empty()) {
        ClearBeforeCreatingLevel();
        ShowContentError({"its levels cannot be read"});
        return;
    }
    if (live().levelIndex >= int(career->levels.size())) {
        ClearBeforeCreatingLevel();
        NoPanelWords();
        return;
    }
    std::vector<std::string> problems =
        ContentChecks::CheckLevel(*career, size_t(live().levelIndex), language);
    if (!problems.empty()) {
        ClearBeforeCreatingLevel();
        ShowContentError(problems);
        return;
    }
    // One visible panel is enough reason to close, since NoPanelClose hides both and brings the
    // board back.
    for (GameObject* p : {noPanel.get(), contentErrorPanel.get()})
        if (p && p->activeSelf()) {
            NoPanelClose();
            break;
        }
    if (AnalyticsManager* a = AnalyticsManager::Instance)
        a->LogEvent("level_open", "level", std::to_string(live().levelIndex + 1));
    CreateLevel(*career);
}

// ---- the no-level panel ----

void CareerManager::ShowInsteadOfBoard(GameObject* panel) {
    for (auto& ref : gamePanels)
        if (GameObject* g = ref.get()) g->SetActive(false);
    if (CanvasGroup* g = bottomCanvasGroup.get()) g->blocksRaycasts = g->interactable = false;
    for (GameObject* p : {noPanel.get(), contentErrorPanel.get()})
        if (p) p->SetActive(p == panel);
}

void CareerManager::ShowNoPanel(const char* key) {
    ShowInsteadOfBoard(noPanel.get());
    if (LanguageSetterText* t = noPanelText.get()) t->SetKey(key);
    if (Text* t = levelText.get()) t->setText(Language::Get("no_level_title"));
}

void CareerManager::NoPanelButton() {
    // The check takes a moment the player sees; a tap while it runs is held by the loading overlay.
    if (Maintainer* m = Maintainer::Instance) m->Loading(true);
    Invoke("CheckForNewLevels", checkAgainSeconds);
}

// Runs after the delay started by NoPanelButton. If the career is still too short, the player gets
// a message and the panel stays. A career that cannot be read falls through to OpenLevel, which
// shows the content error.
void CareerManager::CheckForNewLevels() {
    // Taken down before the early return, or the loading overlay would stay over the panel.
    if (Maintainer* m = Maintainer::Instance) m->Loading(false);
    const DMCareer* career = GetCareer();
    if (career && live().levelIndex >= int(career->levels.size())) {
        AppActions::Tell(Nohut::NotificationType::Info, "info", Language::Get("no_level_none_new"));
        return;
    }
    OpenLevel();
}

void CareerManager::ShowContentError(const std::vector<std::string>& problems) {
    for (const std::string& p : problems)
        UtilScript::LogError(name(),
                             "the " + Global::tempClientLanguage + " content is damaged: " + p);
    ShowInsteadOfBoard(contentErrorPanel.get());
}

void CareerManager::NoPanelWords() { ShowNoPanel("no_level_wait"); }
void CareerManager::NoPanelLap() { ShowNoPanel("no_level_left"); }

void CareerManager::NoPanelClose() {
    for (auto& ref : gamePanels)
        if (GameObject* g = ref.get()) g->SetActive(true);
    if (CanvasGroup* g = bottomCanvasGroup.get()) g->blocksRaycasts = g->interactable = true;
    for (GameObject* p : {noPanel.get(), contentErrorPanel.get()})
        if (p) p->SetActive(false);
}

// ---- a level ----

void CareerManager::ClearBeforeCreatingLevel() {
    currentWordIndex = 0;
    ClearBoard();
}

// Expects levelIndex to have passed OpenLevel's checks, as at() throws on an index out of range.
// The category comes from levelIndex, while the number shown, the hidden-level test and the kept
// progress come from the stored counter a, which starts at zero: a = 6 is shown as level 7.
void CareerManager::CreateLevel(const DMCareer& career) {
    if (Maintainer* m = Maintainer::Instance) m->LevelStarted();
    ClearBeforeCreatingLevel();
    const DMCategory& category = career.categories.at(size_t(live().levelIndex));
    int a = UtilScript::GetCareerLevelReal();
    levelTheme_ = category.name;
    // The content may hold a backslash followed by n or r as two plain characters, not a real line
    // break. Both are erased with nothing put in their place, so A\nB becomes AB.
    for (const char* seq : {"\\n", "\\r"})
        for (size_t at; (at = levelTheme_.find(seq)) != std::string::npos;)
            levelTheme_.erase(at, 2);
    std::string question =
        CareerArithmetic::IsHiddenLevel(a + 1) ? Language::Get("level_hidden") : category.name;
    for (const char* seq : {"\\n", "\\r"})
        for (size_t at; (at = question.find(seq)) != std::string::npos;) question.erase(at, 2);
    if (Text* t = refs.questionText.get()) t->setText(question);
    if (Text* t = levelText.get()) t->setText(Language::Get("level") + " " + std::to_string(a + 1));
    // Hives are found by the category's id, not by position. Without a match the list is empty,
    // and the clamp below must not compute size() - 1 on it.
    auto level = std::find_if(career.levels.begin(), career.levels.end(),
                              [&](const DMLevel& l) { return l.levelID == category.id; });
    std::vector<DMHive> hives = level != career.levels.end() ? level->hives : std::vector<DMHive>{};
    progress_ = LevelProgress::Load(Global::tempClientLanguage, a);
    // Only raises a flag: the cells to refill do not exist until the word rows are built, so
    // WordRowsBuilt does the restoring.
    restoring_ = !progress_.empty();
    // Solved hives stay solved: the level opens at the hive that was in play.
    size_t solved = hives.empty() ? 0 : std::min(size_t(progress_.hivesSolved), hives.size() - 1);
    hives.erase(hives.begin(), hives.begin() + std::ptrdiff_t(solved));
    UtilScript::Log(name(), "Creating Hive of Level ID: " + std::to_string(category.id) +
                                ". Total Hint Count: " + std::to_string(hives.size()));
    BuildLevelHives(hives);
}

void CareerManager::HiveReady() { BuildNextQueuedHive(); }

void CareerManager::NotifyRaycast() { liveState().isWaitingActive = false; }

// One pattern or fewer left means this hive was the level's last, so the theme may show.
// HiveSolved repeats the same test after the delay, so the patterns must not change in between.
void CareerManager::HiveSolvedRepeater() {
    if (live().hivePatterns.size() <= 1) RevealTheme();  // the level is solved
    Invoke("HiveSolved", 1.0f);
}

// Comparing with the text already shown makes a second call do nothing, so the event is logged
// once per reveal.
void CareerManager::RevealTheme() {
    int level = UtilScript::GetCareerLevelReal() + 1;
    if (!CareerArithmetic::IsHiddenLevel(level)) return;
    Text* question = refs.questionText.get();
    if (!question || question->text() == levelTheme_) return;
    question->setText(levelTheme_);
    if (AnalyticsManager* a = AnalyticsManager::Instance)
        a->LogEvent("hidden_theme_shown", "level", std::to_string(level));
}

// Nothing is written to progress_ here, so words shown by a pass never count as found if the game
// closes during the reveal.
void CareerManager::RevealMissedWords() {
    int missed = 0;
    for (auto& ref : live().wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && !h->isFounded) {
            h->Fill();
            ++missed;
        }
    RevealTheme();
    if (AnalyticsManager* a = AnalyticsManager::Instance)
        a->LogEvent("missed_words_shown", "level",
                    std::to_string(UtilScript::GetCareerLevelReal() + 1));
    UtilScript::Log(name(), "Pass: " + std::to_string(missed) + " missed cells shown");
}

void CareerManager::Update() {
    if (!passRevealing_) return;
    // The input that pressed the pass is no skip: from the next frame on, a tap or a key is.
    if (passRevealFrames_++ == 0) return;
    bool key = !Input::inputString().empty() || Input::GetKeyDown(Key::Enter) ||
               Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::Backspace) ||
               Input::GetKeyDown(Key::Back);
    if (!key && Input::touchCount() == 0) return;
    if (Input::GetKeyDown(Key::Back))
        Input::UseKeyDown(Key::Back);  // it skips, it does not leave the level
    FinishPass();
}

// On the level's last hive, SetCareerLevel must run before OpenLevel, because it counts the solve
// only while exactly one pattern is still on the board.
void CareerManager::HiveSolved() {
    if (live().hivePatterns.size() <= 1) {
        if (SoundManager* s = refs.soundManager.get()) s->SoundWin();
        LevelProgress::Clear(Global::tempClientLanguage);
        ++liveState().levelIndex;
        SetCareerLevel(false);
        OpenLevel();
        return;
    }
    currentWordIndex = 0;
    // Found words and hinted cells belong to the hive just solved, so they are emptied as the
    // count goes up. Saving before the change means that a game closed now reopens at the next
    // hive.
    ++progress_.hivesSolved;
    progress_.foundWords.clear();
    progress_.hintedCells.clear();
    SaveProgress();
    ChangeToNextHive();
    UtilScript::Log(name(), "Raycast will be opened after 0.5 ms");
    Invoke("NotifyRaycast", 0.5f);
}

// Must run before the counter rises: a is then the finished level counted from zero, a + 1 its
// number and a + 2 the number of the next. With a = 9, level 10 was finished and level 11 follows.
void CareerManager::SetCareerLevel(bool isPassUsed) {
    // A solve counts only with one hive on the board, but a pass may end a level with several
    // hives left.
    if (live().hivePatterns.size() != 1 && !isPassUsed) return;
    int a = UtilScript::GetCareerLevelReal();
    int next = a + 2;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance)
        analytics->LogEvent(isPassUsed ? "level_pass" : "level_complete", "level",
                            std::to_string(a + 1));
    UtilScript::Log(name(), "Setting Career Level. Real: " + std::to_string(next));
    int section = UtilScript::GetSection(next);
    UpdateMapView(section);
    // The solved level was its section's last: the next section is announced (once, as the
    // counter only goes up), however the level was reached.
    if (section != UtilScript::GetSection(a + 1)) {
        Global::isChapterAchieved = true;
        if (Maintainer* m = Maintainer::Instance) m->NewMapPopup(true, section);
    }
    bool chapterEnd = CareerArithmetic::IsChapterEnd(a + 1);
    if (chapterEnd) {
        Global::careerMilestoneReached = CareerArithmetic::ChapterOpenedBySolving(a);
        UtilScript::Log(name(),
                        "New Milestone Reached: " + std::to_string(Global::careerMilestoneReached) +
                            ", Current Level: " + std::to_string(next));
    }
    // Only the first two languages have a counter to raise here; the score below goes up for any
    // language.
    if (Global::tempClientLanguage == Global::languages[0])
        Global::setCareer_level_real_en(Global::career_level_real_en() + 1);
    else if (Global::tempClientLanguage == Global::languages[1])
        Global::setCareer_level_real_tr(Global::career_level_real_tr() + 1);
    Global::setScore(Global::score() + 1);
    // The map reads the counter when it comes up: it is pressed once the counter counts the solve.
    if (Button* b = mapButton.get(); b && chapterEnd) b->Press();
}

// Called from FinishPass after SetCareerLevel, so the counter already equals the number of the
// level just passed: passing level 10 leaves it at 10, and IsChapterEnd is asked about 10. The ad
// threshold is likewise looked up with the raised levelIndex.
void CareerManager::CheckInterstitial() {
    ++Global::totalPassedLevelForAd;
    ++Global::totalPassedLevelForSpinWheel;
    if (Global::totalPassedLevelForSpinWheel >= Global::spinWheelOpenPerXGame) {
        Global::totalPassedLevelForSpinWheel = 0;
        // A pass that ends a chapter opens the map, whose change of screen would take the
        // wheel away: it comes over the level the map leads back to.
        if (CareerArithmetic::IsChapterEnd(UtilScript::GetCareerLevelReal())) wheelAfterMap_ = true;
        else if (GameObject* w = spinWheelPopup.get()) w->SetActive(true);
    }
    if (Global::totalPassedLevelForAd >= UtilScript::GetCareerLevelAd(live().levelIndex)) {
        UtilScript::Log(
            name(), "Total Career Level Count: " + std::to_string(Global::totalPassedLevelForAd) +
                        ", Showing Interstitial");
        if (AdsManager* a = refs.adsManager.get()) a->RequestInterstitialVideo(true);
        Global::totalPassedLevelForAd = 0;
    }
}

// ---- words ----

void CareerManager::WordCheck(bool justChecking, bool /*isLastWord*/) {
    CheckSpelledWord(justChecking);
}

// The optional holds its own copy of the word, so its id can still be read after the entry has
// left the list.
void CareerManager::WordCheckTrue() {
    std::optional<DMWord> word = TakeSpelledWord(currentWordIndex);
    if (!word) return;
    WordFound(*word);
    std::erase_if(liveState().words, [&](const DMWord& w) { return w.id == word->id; });
}

void CareerManager::WordFound(const DMWord& word) {
    // The first tile of the word's own path flies; the rest follow it one by one along
    // that path, each taking off as the one before it is half way.
    progress_.foundWords.push_back(word.id);
    // Saved before any animation, so closing the game while the letters fly does not lose the
    // word.
    SaveProgress();
    WordFoundFinal(word);
    for (auto& ref : live().wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && h->word.id == word.id) h->Found(false);
    if (currentWordIndex == live().orjWordsCount) AnimLetterFound();
    std::erase_if(liveState().words, [&](const DMWord& w) { return w.id == word.id; });
}

void CareerManager::OnMouseBackgroundDown() { CheckOnBackground(); }

void CareerManager::OnMouseBackgroundClicked() {
    if (refs.wordCheckOnBackgroundClick) OnMouseBackgroundDown();
}

// ---- hints and passes ----

void CareerManager::UseHint() {
    if (live().isHintUsable) WordFoundRandom();
}

void CareerManager::WordFoundRandom() {
    // Asking for a free cell before looking at the stock means that no hint is paid for when there
    // is nothing to fill.
    if (live().isWaitingActive || !CellLeftForHint()) return;
    if (Global::hint() > 0) {
        Global::setHint(Global::hint() - 1);
        if (SoundManager* s = refs.soundManager.get()) s->SoundClick();
        WordFoundRandomFinal();
    } else if (Maintainer* m = Maintainer::Instance) {
        m->NoLeftPopup(true, "hint", "hint");
    }
}

void CareerManager::WordFoundRandomFinal() {
    // Paid for: kept as the hint's flight sets off.
    if (LetterHolder* cell = HintRandomCell()) {
        // The word id and the sequence together name one cell; RestoreProgress matches on both.
        progress_.hintedCells.emplace_back(cell->word.id, cell->sequence);
        SaveProgress();
    }
}

void CareerManager::WordFoundAll(bool isPassUsed, bool byPassNetwork) {
    if (!isPassUsed) {
        WordFoundAllFinal();
        return;
    }
    // Also stops a second pass while the first is still showing its words, as the flag is raised
    // further down.
    if (live().isWaitingActive) return;
    if (Global::pass() <= 0) {
        if (Maintainer* m = Maintainer::Instance) m->NoLeftPopup(true, "pass", "pass");
        return;
    }
    if (!byPassNetwork) UtilScript::Log(name(), "Pass will be used");
    if (SoundManager* s = refs.soundManager.get()) s->SoundBack();
    AnimFireworks();
    // The missed words show for a moment first; the pass is spent when it takes effect, so a
    // game closed meanwhile keeps both the pass and the level.
    WordCheckWrong();
    liveState().isWaitingActive = true;
    RevealMissedWords();
    // Must be set before FinishPass can be called, even directly, because FinishPass returns at
    // once without it.
    passRevealing_ = true;
    passRevealFrames_ = 0;
    if (ReducedMotion::On() || Global::passRevealSeconds <= 0) FinishPass();
    else Invoke("FinishPass", Global::passRevealSeconds);
}

// Reached from the delay, from a tap or key in Update, or from OnDisable; the flag lets only the
// first of them spend the pass.
void CareerManager::FinishPass() {
    if (!passRevealing_) return;
    // Dropped before anything else, because SetCareerLevel may press the map button, and if that
    // leads to OnDisable it must not finish the same pass again.
    passRevealing_ = false;
    // After a skip the delayed call is still pending and could cut short the reveal of a later
    // pass.
    CancelInvoke("FinishPass");
    Global::setPass(Global::pass() - 1);
    LevelProgress::Clear(Global::tempClientLanguage);
    ++liveState().levelIndex;
    SetCareerLevel(true);
    CheckInterstitial();
    OpenLevel();
}

// ---- kept progress ----

void CareerManager::SaveProgress() {
    progress_.level = UtilScript::GetCareerLevelReal();
    progress_.Save(Global::tempClientLanguage);
}

void CareerManager::WordRowsBuilt() {
    if (restoring_) RestoreProgress();
}

// Rebuilds the state that finding the words would have left: filled cells, the readyLetters count,
// hidden tiles, currentWordIndex and a shorter word list. It works for one hive only, as the flag
// is dropped first and later hives start empty.
void CareerManager::RestoreProgress() {
    restoring_ = false;
    for (int id : progress_.foundWords) {
        // Restored words leave the list, so an id kept twice is not found the second time and is
        // counted once.
        auto word = std::find_if(live().words.begin(), live().words.end(),
                                 [id](const DMWord& w) { return w.id == id; });
        if (word == live().words.end())
            continue;  // content changed since: the word is to be found again
        for (auto& ref : live().wordHolderLetterHolders)
            if (LetterHolder* h = ref.get(); h && h->word.id == id) {
                h->Found(false);
                h->Fill();
                ++liveState().readyLetters;
            }
        for (const std::string& name : SplitNames(word->answer))
            if (auto tile = live().letters.find(name); tile != live().letters.end())
                if (Letter* l = tile->second.get()) {
                    l->FoundPre();
                    l->isNotified = true;
                    l->gameObject()->SetActive(false);
                }
        ++currentWordIndex;
        // Erased last, because the iterator is still needed above to read the word's answer.
        liveState().words.erase(word);
    }
    // Comes after the words, so a hinted cell whose word was found later is skipped as already
    // founded.
    for (const auto& [id, tile] : progress_.hintedCells)
        for (auto& ref : live().wordHolderLetterHolders)
            if (LetterHolder* h = ref.get();
                h && h->word.id == id && h->sequence == tile && !h->isFounded)
                h->Found(true);
    UtilScript::Log(name(), "Level progress restored: " + progress_.Serialize());
    // The last word is saved a moment before HiveSolved runs, so a game closed in between reopens
    // with every word found; starting the delayed step again moves it on.
    if (live().words.empty()) HiveSolvedRepeater();  // left between its last word and the next hive
}

}  // namespace hh
