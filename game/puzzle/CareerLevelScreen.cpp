/*
 * Runs career play on a Board and answers the board's questions as its rules. OpenLevel picks the
 * level at levelIndex_, or a panel when there is none to play, and CreateLevel hands its hives to
 * the board; found words and hints are saved as they happen. A solved hive or a finished pass
 * moves levelIndex_ and the stored counter together, then opens the next level. PlayOn must come
 * before the screen is enabled, since the other methods use the board. Delayed steps run by name
 * through Invoke and are cancelled whenever the board is cleared for a level.
 */
#include "game/puzzle/CareerLevelScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/ReducedMotion.h"
#include "engine/input/Input.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/content/ContentChecks.h"
#include "game/content/ContentLanguages.h"
#include "game/feedback/Notifications.h"
#include "game/feedback/SoundManager.h"
#include "game/host/AppHost.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageSetterText.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/LetterHolder.h"
#include "game/state/CareerArithmetic.h"
#include "game/state/ContentGetter.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"

namespace hh {

CareerLevelScreen::CareerLevelScreen() {
    RegisterMethod("HiveSolved", [this] { HiveSolved(); });
    RegisterMethod("CheckForNewLevels", [this] { CheckForNewLevels(); });
    RegisterMethod("FinishPass", [this] { FinishPass(); });
}

void CareerLevelScreen::PlayOn(Board& b) {
    board = &b;
    b.SetRules(*this, *this);
}

const CareerContent* CareerLevelScreen::GetCareer() {
    ContentGetter* c = contentGetter.get();
    return c ? c->EnsureCareer(RunCounters::Current().languageInEffect) : nullptr;
}

// ---- the screen ----

void CareerLevelScreen::OnEnable() {
    UpdateMapView(-1);
    if (SoundManager* s = board->refs.soundManager.get()) s->SetMusicVolume(true);
    levelIndex_ = CareerArithmetic::Counter();
    OpenLevel();
    // Set by CheckInterstitial when a pass ended a chapter; cleared before the wheel is shown, so
    // one postponed wheel comes up once.
    if (wheelAfterMap_) {
        wheelAfterMap_ = false;
        if (GameObject* w = spinWheelPopup.get()) w->SetActive(true);
    }
}

void CareerLevelScreen::OnDisable() {
    if (passRevealing_) FinishPass();  // leaving the screen goes on as a skip would
    if (Board* b = board.get())
        if (SoundManager* s = b->refs.soundManager.get()) s->SetMusicVolume(false);
}

void CareerLevelScreen::UpdateMapView(int _section) {
    if (_section == -1)
        _section = CareerArithmetic::SectionOfLevel(CareerArithmetic::Counter() + 2);
    // A section without a picture leaves the map as it is.
    if (Image* image = mapImage.get(); image && _section >= 0 && _section < int(mapSprites.size()))
        image->sprite = mapSprites[size_t(_section)];
}

void CareerLevelScreen::OpenLevel() {
    // The input closes before anything is checked, so that no tile of the old board can be played
    // while the level changes or a panel stands in its place.
    board->SetWaiting(true);
    const std::string& language = RunCounters::Current().languageInEffect;
    const CareerContent* career = GetCareer();
    if (!career || career->levels.empty()) {
        ClearBeforeCreatingLevel();
        ShowContentError({"its levels cannot be read"});
        return;
    }
    // Indices start at 0, so with 40 levels an index of 40 means that all are solved. This has to
    // be tested before CheckLevel and CreateLevel, which use the index to reach into the content.
    if (levelIndex_ >= int(career->levels.size())) {
        ClearBeforeCreatingLevel();
        NoPanelWords();
        return;
    }
    std::vector<std::string> problems =
        ContentChecks::CheckLevel(*career, size_t(levelIndex_), language);
    if (!problems.empty()) {
        ClearBeforeCreatingLevel();
        ShowContentError(problems);
        return;
    }
    for (GameObject* p : {noPanel.get(), contentErrorPanel.get()})
        if (p && p->activeSelf()) {
            // One call hides both panels and brings the board's panels back, so the loop can stop
            // at the first open one.
            NoPanelClose();
            break;
        }
    if (AnalyticsManager* a = AnalyticsManager::Instance)
        a->LogEvent("level_open", "level", std::to_string(levelIndex_ + 1));
    CreateLevel(*career);
}

// ---- the no-level panel ----

void CareerLevelScreen::ShowInsteadOfBoard(GameObject* panel) {
    // Hides the game and blocks the bottom buttons, then shows the given panel and hides the
    // other, so the two are not up together. NoPanelClose undoes all of it.
    for (auto& ref : gamePanels)
        if (GameObject* g = ref.get()) g->SetActive(false);
    if (CanvasGroup* g = bottomCanvasGroup.get()) g->blocksRaycasts = g->interactable = false;
    for (GameObject* p : {noPanel.get(), contentErrorPanel.get()})
        if (p) p->SetActive(p == panel);
}

void CareerLevelScreen::ShowNoPanel(const char* key) {
    ShowInsteadOfBoard(noPanel.get());
    if (LanguageSetterText* t = noPanelText.get()) t->SetKey(key);
    if (Text* t = levelText.get()) t->setText(Language::Get("no_level_title"));
}

void CareerLevelScreen::NoPanelButton() {
    // The check takes a moment the player sees; a tap while it runs is held by the loading overlay.
    if (AppHost* m = AppHost::Instance) m->Loading(true);
    Invoke("CheckForNewLevels", checkAgainSeconds);
}

void CareerLevelScreen::CheckForNewLevels() {
    // The overlay goes first, because both ways out of this method need the player to see the
    // screen again.
    if (AppHost* m = AppHost::Instance) m->Loading(false);
    const CareerContent* career = GetCareer();
    // A career that cannot be read is let through to OpenLevel, which shows the content error
    // panel; the notice is for content that was read and has no level at this index.
    if (career && levelIndex_ >= int(career->levels.size())) {
        Notifications::Tell(Notifications::NotificationType::Info, "info",
                            Language::Get("no_level_none_new"));
        return;
    }
    OpenLevel();
}

void CareerLevelScreen::ShowContentError(const std::vector<std::string>& problems) {
    for (const std::string& p : problems)
        Log::Error(name(),
                   "the " + RunCounters::Current().languageInEffect + " content is damaged: " + p);
    ShowInsteadOfBoard(contentErrorPanel.get());
}

void CareerLevelScreen::NoPanelWords() { ShowNoPanel("no_level_wait"); }
void CareerLevelScreen::NoPanelLap() { ShowNoPanel("no_level_left"); }

void CareerLevelScreen::NoPanelClose() {
    for (auto& ref : gamePanels)
        if (GameObject* g = ref.get()) g->SetActive(true);
    if (CanvasGroup* g = bottomCanvasGroup.get()) g->blocksRaycasts = g->interactable = true;
    for (GameObject* p : {noPanel.get(), contentErrorPanel.get()})
        if (p) p->SetActive(false);
}

// ---- a level ----

void CareerLevelScreen::ClearBeforeCreatingLevel() {
    currentWordIndex = 0;
    // Without this, a HiveSolved still pending from the old level would run against the new one
    // and count it as solved.
    CancelInvoke();  // a solved hive's next step, a pass or a check that was still to come
    board->ClearBoard();
}

void CareerLevelScreen::CreateLevel(const CareerContent& career) {
    if (AppHost* m = AppHost::Instance) m->LevelStarted();
    ClearBeforeCreatingLevel();
    const QuestionContent& category = career.categories.at(size_t(levelIndex_));
    int a = CareerArithmetic::Counter();
    // The theme is kept apart from the question shown, since a hidden level displays a placeholder
    // until RevealTheme puts this text in its place.
    levelTheme_ = category.name;
    for (const char* seq : {"\\n", "\\r"})
        for (size_t at; (at = levelTheme_.find(seq)) != std::string::npos;)
            levelTheme_.erase(at, 2);
    std::string question =
        CareerArithmetic::IsHiddenLevel(a + 1) ? Language::Get("level_hidden") : category.name;
    for (const char* seq : {"\\n", "\\r"})
        for (size_t at; (at = question.find(seq)) != std::string::npos;) question.erase(at, 2);
    if (Text* t = board->refs.questionText.get()) t->setText(question);
    if (Text* t = levelText.get()) t->setText(Language::Get("level") + " " + std::to_string(a + 1));
    // The level is looked up by the category's id, not by its position in the list; when none
    // matches, the hive list is empty.
    auto level = std::find_if(career.levels.begin(), career.levels.end(),
                              [&](const LevelContent& l) { return l.levelID == category.id; });
    std::vector<HiveContent> hives =
        level != career.levels.end() ? level->hives : std::vector<HiveContent>{};
    progress_ = LevelProgress::Load(RunCounters::Current().languageInEffect, a);
    // Set before the hives are built, because the board calls OnWordRowsBuilt in the course of
    // that and the flag decides whether the saved words are put back.
    restoring_ = !progress_.empty();
    // Solved hives stay solved: the level opens at the hive that was in play.
    size_t solved = hives.empty() ? 0 : std::min(size_t(progress_.hivesSolved), hives.size() - 1);
    // With 3 hives and 1 solved, the first is dropped and 2 are built. The cap at size - 1 keeps
    // the last hive even if the saved count is too high for the content: 5 solved of 3 still
    // leaves one to play.
    hives.erase(hives.begin(), hives.begin() + std::ptrdiff_t(solved));
    Log::Info(name(), "Creating Hive of Level ID: " + std::to_string(category.id) +
                          ". Total Hint Count: " + std::to_string(hives.size()));
    board->BuildLevelHives(hives);
}

// The theme of a hidden level shows at once, while the counter still points at this level; the
// move to the next hive or level follows a second later.
void CareerLevelScreen::OnHiveSolved() {
    if (board->LastHiveInPlay()) RevealTheme();  // the level is solved
    Invoke("HiveSolved", 1.0f);
}

void CareerLevelScreen::RevealTheme() {
    int level = CareerArithmetic::Counter() + 1;
    if (!CareerArithmetic::IsHiddenLevel(level)) return;
    Text* question = board->refs.questionText.get();
    // Text that already equals the theme means it was revealed before, so the event is not logged
    // a second time.
    if (!question || question->text() == levelTheme_) return;
    question->setText(levelTheme_);
    if (AnalyticsManager* a = AnalyticsManager::Instance)
        a->LogEvent("hidden_theme_shown", "level", std::to_string(level));
}

void CareerLevelScreen::RevealMissedWords() {
    int missed = 0;
    // These are the cells of the hive in play; hives still waiting have no word rows to fill.
    for (auto& ref : board->live().wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && !h->isFounded) {
            h->Fill();
            ++missed;
        }
    RevealTheme();
    if (AnalyticsManager* a = AnalyticsManager::Instance)
        a->LogEvent("missed_words_shown", "level", std::to_string(CareerArithmetic::Counter() + 1));
    Log::Info(name(), "Pass: " + std::to_string(missed) + " missed cells shown");
}

void CareerLevelScreen::Update() {
    // Only a running pass reveal listens for input here; at other times Update does nothing.
    if (!passRevealing_) return;
    // The input that pressed the pass is no skip: from the next frame on, a tap or a key is.
    if (passRevealFrames_++ == 0) return;
    bool key = !Input::inputString().empty() || Input::GetKeyDown(Key::Enter) ||
               Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::Backspace) ||
               Input::GetKeyDown(Key::Back);
    if (!key && Input::touchCount() == 0) return;
    if (Input::GetKeyDown(Key::Back))
        Input::UseKeyDown(Key::Back);  // it skips, it does not leave the level
    // Cuts the reveal short with the same ending as the timer; the timer's own call is cancelled
    // there.
    FinishPass();
}

// Reached a second after OnHiveSolved. Kept progress is cleared when the level ends, but rewritten
// for the next hive when the level goes on.
void CareerLevelScreen::HiveSolved() {
    if (board->LastHiveInPlay()) {
        if (SoundManager* s = board->refs.soundManager.get()) s->SoundWin();
        LevelProgress::Clear(RunCounters::Current().languageInEffect);
        ++levelIndex_;
        // Has to run before OpenLevel: without a pass it needs exactly one hive on the board, and
        // OpenLevel empties the board.
        SetCareerLevel(false);
        OpenLevel();
        return;
    }
    currentWordIndex = 0;
    // Counts from the start of the level, not of this visit: resumed with 1 solved, solving
    // another makes 2. The found words and hinted cells belong to the hive that is leaving, so
    // they are dropped before saving.
    ++progress_.hivesSolved;
    progress_.foundWords.clear();
    progress_.hintedCells.clear();
    // Saved before the board changes, so a game closed during the slide reopens at the new hive.
    SaveProgress();
    board->BringNextHive();
}

void CareerLevelScreen::SetCareerLevel(bool isPassUsed) {
    // A solve counts when the last hive is in play; a pass ends the level however many hives are
    // left.
    if (board->live().hivePatterns.size() != 1 && !isPassUsed) return;
    int a = CareerArithmetic::Counter();
    // The counter starts at 0 and is still the old one here: with a = 4, level 5 was just finished
    // and level 6 comes next.
    int next = a + 2;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance)
        analytics->LogEvent(isPassUsed ? "level_pass" : "level_complete", "level",
                            std::to_string(a + 1));
    Log::Info(name(), "Setting Career Level. Real: " + std::to_string(next));
    int section = CareerArithmetic::SectionOfLevel(next);
    UpdateMapView(section);
    // The solved level was its section's last: the next section is announced (once, as the
    // counter only goes up), however the level was reached.
    if (section != CareerArithmetic::SectionOfLevel(a + 1)) {
        RunCounters::Current().isChapterAchieved = true;
        if (AppHost* m = AppHost::Instance) m->NewMapPopup(true, section);
    }
    bool chapterEnd = CareerArithmetic::IsChapterEnd(a + 1);
    if (chapterEnd) {
        RunCounters::Current().careerMilestoneReached = CareerArithmetic::ChapterOpenedBySolving(a);
        Log::Info(name(), "New Milestone Reached: " +
                              std::to_string(RunCounters::Current().careerMilestoneReached) +
                              ", Current Level: " + std::to_string(next));
    }
    // Each of the two languages has its own counter, so progress in one leaves the other where it
    // was; the score below is shared by both.
    if (RunCounters::Current().languageInEffect == ContentLanguages::codes[0])
        Profile::setCareer_level_real_en(Profile::career_level_real_en() + 1);
    else if (RunCounters::Current().languageInEffect == ContentLanguages::codes[1])
        Profile::setCareer_level_real_tr(Profile::career_level_real_tr() + 1);
    Profile::setScore(Profile::score() + 1);
    // The map reads the counter when it comes up: it is pressed once the counter counts the solve.
    if (Button* b = mapButton.get(); b && chapterEnd) b->Press();
}

// Called after SetCareerLevel, so Counter() has already moved: for level 5 it was 4 and is now 5,
// which is the number IsChapterEnd expects for the level just passed. The wheel and the
// advertisement keep separate counts, and both can fall due on the same pass.
void CareerLevelScreen::CheckInterstitial() {
    ++RunCounters::Current().totalPassedLevelForAd;
    ++RunCounters::Current().totalPassedLevelForSpinWheel;
    if (RunCounters::Current().totalPassedLevelForSpinWheel >=
        RunCounters::Current().spinWheelOpenPerXGame) {
        RunCounters::Current().totalPassedLevelForSpinWheel = 0;
        // A pass that ends a chapter opens the map, whose change of screen would take the
        // wheel away: it comes over the level the map leads back to.
        if (CareerArithmetic::IsChapterEnd(CareerArithmetic::Counter())) wheelAfterMap_ = true;
        else if (GameObject* w = spinWheelPopup.get()) w->SetActive(true);
    }
    // The spacing is asked for the level about to open, as levelIndex_ has moved on too. The count
    // restarts even when no ads manager is wired.
    if (RunCounters::Current().totalPassedLevelForAd >=
        CareerArithmetic::InterstitialSpacing(levelIndex_)) {
        Log::Info(name(), "Total Career Level Count: " +
                              std::to_string(RunCounters::Current().totalPassedLevelForAd) +
                              ", Showing Interstitial");
        if (AdsManager* a = board->refs.adsManager.get()) a->RequestInterstitialVideo(true);
        RunCounters::Current().totalPassedLevelForAd = 0;
    }
}

// ---- words ----

void CareerLevelScreen::JudgeSelection(bool justChecking, bool /*coversUnfilledCells*/) {
    board->CheckSpelledWord(justChecking);
}

// No word comes back when the selection was the hive's last: the board then completes the hive
// itself, and OnHiveSolved carries on from there.
void CareerLevelScreen::TakeWord() {
    if (std::optional<WordContent> word = board->TakeSpelledWord(currentWordIndex))
        WordFound(*word);
}

void CareerLevelScreen::WordFound(const WordContent& word) {
    // The first tile of the word's own path flies; the rest follow it one by one along
    // that path, each taking off as the one before it is half way.
    progress_.foundWords.push_back(word.id);
    // Saved before the tiles take off, so a game closed in mid-flight still restores the word as
    // found.
    SaveProgress();
    board->CompleteWord(word);
    if (currentWordIndex == board->live().originalWordCount) board->PlayWordFoundEffects();
}

void CareerLevelScreen::OnMouseBackgroundDown() { board->CheckOnBackground(); }

void CareerLevelScreen::OnMouseBackgroundClicked() {
    if (board->refs.wordCheckOnBackgroundClick) OnMouseBackgroundDown();
}

// ---- hints and passes ----

void CareerLevelScreen::UseHint() {
    if (board->live().isHintUsable) WordFoundRandom();
}

void CareerLevelScreen::WordFoundRandom() {
    // An empty cell is looked for before the hint is charged, so a full board costs nothing;
    // CellLeftForHint tells the player why.
    if (board->live().isWaitingActive || !board->CellLeftForHint()) return;
    if (Profile::hint() > 0) {
        Profile::setHint(Profile::hint() - 1);
        if (SoundManager* s = board->refs.soundManager.get()) s->SoundClick();
        WordFoundRandomFinal();
    } else if (AppHost* m = AppHost::Instance) {
        m->NoLeftPopup(true, "hint", "hint");
    }
}

void CareerLevelScreen::WordFoundRandomFinal() {
    // Paid for: kept as the hint's flight sets off.
    if (LetterHolder* cell = board->HintRandomCell()) {
        // The word's id and the tile's name are what RestoreHintedCell needs to find the same cell
        // again.
        progress_.hintedCells.emplace_back(cell->word.id, cell->sequence);
        SaveProgress();
    }
}

// Without a pass, the hive in play is completed at no cost and play goes on as after a normal
// solve. With one, the whole level is ended by FinishPass. byPassNetwork affects nothing but the
// log.
void CareerLevelScreen::WordFoundAll(bool isPassUsed, bool byPassNetwork) {
    if (!isPassUsed) {
        board->FindEveryWord();
        return;
    }
    // Also stops a second press during the reveal, since the input is closed from then on until
    // the next level opens it.
    if (board->live().isWaitingActive) return;
    if (Profile::pass() <= 0) {
        if (AppHost* m = AppHost::Instance) m->NoLeftPopup(true, "pass", "pass");
        return;
    }
    if (!byPassNetwork) Log::Info(name(), "Pass will be used");
    if (SoundManager* s = board->refs.soundManager.get()) s->SoundBack();
    board->PlayFireworks();
    // The missed words show for a moment first; the pass is spent when it takes effect, so a
    // game closed meanwhile keeps both the pass and the level.
    board->ClearSelection();
    board->SetWaiting(true);
    RevealMissedWords();
    // Must be set before FinishPass can be called below, because FinishPass returns at once when
    // no reveal is running.
    passRevealing_ = true;
    passRevealFrames_ = 0;
    if (ReducedMotion::On() || RunCounters::Current().passRevealSeconds <= 0) FinishPass();
    else Invoke("FinishPass", RunCounters::Current().passRevealSeconds);
}

void CareerLevelScreen::FinishPass() {
    // The timer, a skip and leaving the screen all end up here; the flag lets the first one
    // through, so a single pass is charged.
    if (!passRevealing_) return;
    // Cleared before the level moves on: SetCareerLevel may press the map button, and if that
    // disables the screen, OnDisable must not finish the pass again.
    passRevealing_ = false;
    CancelInvoke("FinishPass");
    Profile::setPass(Profile::pass() - 1);
    LevelProgress::Clear(RunCounters::Current().languageInEffect);
    ++levelIndex_;
    // Comes before CheckInterstitial, which reads the moved counter, and before OpenLevel, which
    // loads progress under it.
    SetCareerLevel(true);
    CheckInterstitial();
    OpenLevel();
}

// ---- kept progress ----

void CareerLevelScreen::SaveProgress() {
    // Stamped at each save, so the record names the level it belongs to; CreateLevel loads it by
    // language and the same counter.
    progress_.level = CareerArithmetic::Counter();
    progress_.Save(RunCounters::Current().languageInEffect);
}

void CareerLevelScreen::OnWordRowsBuilt() {
    if (restoring_) RestoreProgress();
}

void CareerLevelScreen::RestoreProgress() {
    // The rows of later hives call OnWordRowsBuilt too, and the saved words belong to the first
    // hive opened; clearing the flag keeps them from being applied again.
    restoring_ = false;
    // A word the content no longer has (changed since) is to be found again.
    for (int id : progress_.foundWords)
        if (board->RestoreFoundWord(id)) ++currentWordIndex;
    // Hinted cells follow the found words. Just the words that were really restored have been
    // counted: of 3 saved with 1 gone from the content, currentWordIndex rises by 2.
    for (const auto& [id, tile] : progress_.hintedCells) board->RestoreHintedCell(id, tile);
    Log::Info(name(), "Level progress restored: " + progress_.Serialize());
    if (board->live().words.empty())
        OnHiveSolved();  // left between its last word and the next hive
}

}  // namespace hh
