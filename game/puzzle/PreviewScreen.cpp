/*
 * Puts the content's levels on a board one at a time and judges the selections made there. PlayOn
 * has to run before the screen is enabled, because OnEnable uses the board without a null test.
 * ShowLevel clears the board, checks the level and hands its hives over; the selection then comes
 * back through JudgeSelection and TakeWord. A solved hive leads, through a delayed call to
 * HiveSolved, to the next hive or back into ShowLevel.
 */
#include "game/puzzle/PreviewScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/content/ContentChecks.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/Language.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/LetterHolder.h"
#include "game/state/ContentGetter.h"
#include "game/state/RunCounters.h"

namespace hh {

PreviewScreen::PreviewScreen() {
    // OnHiveSolved invokes this by its name, so the string here and the one in the header must
    // stay the same.
    RegisterMethod("HiveSolved", [this] { HiveSolved(); });
}

void PreviewScreen::PlayOn(Board& b) {
    board = &b;
    b.SetRules(*this, *this);
}

void PreviewScreen::OnEnable() {
    if (SoundManager* s = board->refs.soundManager.get()) s->SetMusicVolume(true);
}

void PreviewScreen::OnDisable() {
    if (Board* b = board.get())
        if (SoundManager* s = b->refs.soundManager.get()) s->SetMusicVolume(false);
}

void PreviewScreen::Start() { ShowLevel(startLevel); }

const CareerContent* PreviewScreen::Career() const {
    ContentGetter* c = contentGetter.get();
    return c ? c->CareerFor(RunCounters::Current().languageInEffect) : nullptr;
}

int PreviewScreen::levelCount() const {
    const CareerContent* career = Career();
    // The shorter list decides: 12 categories with 10 levels count as 10, so the index stays valid
    // in the category list.
    return career ? int(std::min(career->categories.size(), career->levels.size())) : 0;
}

void PreviewScreen::ShowLevel(int index) {
    int count = levelCount();
    // This must come before the modulo below, which would otherwise divide by zero.
    if (count == 0) {
        Log::Error(name(), "there is no content to show for language \"" +
                               RunCounters::Current().languageInEffect + "\"");
        return;
    }
    // C++ keeps the sign of a remainder, hence the second step: with 10 levels, index -1 gives -1,
    // then 9, and index 10 gives 0.
    levelIndex_ = ((index % count) + count) % count;
    board->SetWaiting(true);
    CancelInvoke();  // the next step of a hive solved on the level shown before
    board->ClearBoard();
    const CareerContent& career = *Career();
    const QuestionContent& category = career.categories[size_t(levelIndex_)];
    std::string question = category.name;
    // These are a backslash followed by a letter, two characters in the text and not a real line
    // break, so two are erased and nothing is put in their place.
    for (const char* seq : {"\\n", "\\r"})
        for (size_t at; (at = question.find(seq)) != std::string::npos;) question.erase(at, 2);
    if (Text* t = board->refs.questionText.get()) t->setText(question);
    if (Text* t = levelText.get())
        t->setText(Language::Get("level") + " " + std::to_string(levelIndex_ + 1) + " " +
                   Language::Get("board_of") + " " + std::to_string(count));
    std::vector<std::string> problems = ContentChecks::CheckLevel(
        career, size_t(levelIndex_), RunCounters::Current().languageInEffect);
    for (const std::string& p : problems) Log::Error(name(), "the content is damaged: " + p);
    if (!problems.empty()) return;
    // The level is matched by id, not by position. The result is used without an end test, so the
    // check above must have refused a category that has no level.
    auto level = std::find_if(career.levels.begin(), career.levels.end(),
                              [&](const LevelContent& l) { return l.levelID == category.id; });
    board->BuildLevelHives(level->hives);
}

void PreviewScreen::HiveSolved() {
    if (board->LastHiveInPlay()) {
        ShowLevel(levelIndex_ + 1);
        return;
    }
    board->BringNextHive();
}

const WordContent* PreviewScreen::SpelledWord() const {
    const BoardLiveState& live = board->live();
    std::vector<std::string> picked = SplitNames(live.enteredSequence);
    // Both tile lists are sorted, so the order of selection does not matter: "3_3-2_3" matches the
    // answer "2_3-3_3" as long as the entered word is right too.
    std::sort(picked.begin(), picked.end());
    auto it = std::find_if(live.words.begin(), live.words.end(), [&](const WordContent& w) {
        std::vector<std::string> path = SplitNames(w.answer);
        std::sort(path.begin(), path.end());
        return w.answerDecoded == live.enteredWord && path == picked;
    });
    return it == live.words.end() ? nullptr : &*it;
}

void PreviewScreen::JudgeSelection(bool justChecking, bool /*coversUnfilledCells*/) {
    if (board->live().isWaitingActive || board->live().openedLetters.empty()) return;
    // A spelled word is taken even when only checking; a wrong selection is rejected only by a
    // final check.
    if (SpelledWord()) TakeWord();
    else if (!justChecking) board->RejectWord();
}

void PreviewScreen::TakeWord() {
    if (board->live().isWaitingActive) return;
    const WordContent* spelled = SpelledWord();
    if (!spelled) return;
    // Copied because `spelled` points into the board's list of remaining words, which may change
    // during the calls below.
    WordContent word = *spelled;
    Log::Info(name(), "Word Found! Answer: " + word.answerDecoded);
    ++wordsFound;
    board->TakeSelectedTiles();
    // The letters fly along the word's own path, whatever tiles spelled it.
    board->CompleteWord(word);
    if (board->live().words.empty()) board->PlayWordFoundEffects();
}

void PreviewScreen::OnMouseBackgroundClicked() {
    if (board->refs.wordCheckOnBackgroundClick && !board->live().openedLetters.empty())
        JudgeSelection(false, false);
}

}  // namespace hh
