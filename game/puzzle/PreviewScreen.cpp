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
    RegisterMethod("HiveSolved", [this] { HiveSolved(); });
}

void PreviewScreen::OnEnable() {
    if (SoundManager* s = refs.soundManager.get()) s->SetMusicVolume(true);
}

void PreviewScreen::OnDisable() {
    if (SoundManager* s = refs.soundManager.get()) s->SetMusicVolume(false);
}

void PreviewScreen::Start() {
    Board::Start();
    ShowLevel(startLevel);
}

const CareerContent* PreviewScreen::Career() const {
    ContentGetter* c = contentGetter.get();
    return c ? c->CareerFor(RunCounters::languageInEffect) : nullptr;
}

int PreviewScreen::levelCount() const {
    const CareerContent* career = Career();
    return career ? int(std::min(career->categories.size(), career->levels.size())) : 0;
}

void PreviewScreen::ShowLevel(int index) {
    int count = levelCount();
    if (count == 0) {
        Log::Error(name(), "there is no content to show for language \"" +
                               RunCounters::languageInEffect + "\"");
        return;
    }
    liveState().levelIndex = ((index % count) + count) % count;
    liveState().isWaitingActive = true;
    ClearBoard();
    const CareerContent& career = *Career();
    const QuestionContent& category = career.categories[size_t(live().levelIndex)];
    std::string question = category.name;
    for (const char* seq : {"\\n", "\\r"})
        for (size_t at; (at = question.find(seq)) != std::string::npos;) question.erase(at, 2);
    if (Text* t = refs.questionText.get()) t->setText(question);
    if (Text* t = levelText.get())
        t->setText(Language::Get("level") + " " + std::to_string(live().levelIndex + 1) + " " +
                   Language::Get("board_of") + " " + std::to_string(count));
    std::vector<std::string> problems =
        ContentChecks::CheckLevel(career, size_t(live().levelIndex), RunCounters::languageInEffect);
    for (const std::string& p : problems) Log::Error(name(), "the content is damaged: " + p);
    if (!problems.empty()) return;
    auto level = std::find_if(career.levels.begin(), career.levels.end(),
                              [&](const LevelContent& l) { return l.levelID == category.id; });
    BuildLevelHives(level->hives);
}

void PreviewScreen::HiveReady() { BuildNextQueuedHive(); }

void PreviewScreen::NotifyRaycast() { liveState().isWaitingActive = false; }

void PreviewScreen::HiveSolvedRepeater() { Invoke("HiveSolved", 1.0f); }

void PreviewScreen::HiveSolved() {
    if (live().hivePatterns.size() <= 1) {
        ShowLevel(live().levelIndex + 1);
        return;
    }
    ChangeToNextHive();
    Invoke("NotifyRaycast", 0.5f);
}

std::vector<WordContent>::iterator PreviewScreen::SpelledWord() {
    // The selection spells a remaining word over that word's own tiles.
    std::vector<std::string> picked = SplitNames(live().enteredSequence);
    std::sort(picked.begin(), picked.end());
    return std::find_if(liveState().words.begin(), liveState().words.end(),
                        [&](const WordContent& w) {
                            std::vector<std::string> path = SplitNames(w.answer);
                            std::sort(path.begin(), path.end());
                            return w.answerDecoded == live().enteredWord && path == picked;
                        });
}

void PreviewScreen::WordCheck(bool justChecking, bool /*isLastWord*/) {
    if (live().isWaitingActive || live().openedLetters.empty()) return;
    if (SpelledWord() != live().words.end()) WordCheckTrue();
    else if (!justChecking) RejectWord();
}

void PreviewScreen::WordCheckTrue() {
    if (live().isWaitingActive) return;
    auto it = SpelledWord();
    if (it == live().words.end()) return;
    WordContent word = *it;
    Log::Info(name(), "Word Found! Answer: " + word.answerDecoded);
    ++wordsFound;
    for (auto& ref : live().openedLetters)
        if (Letter* l = ref.get()) l->FoundPre();
    // The letters fly along the word's own path, whatever tiles spelled it.
    WordFoundFinal(word);
    for (auto& ref : live().wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && h->word.id == word.id) h->Found(false);
    for (auto& ref : live().openedLetters)
        if (Letter* l = ref.get()) l->SetSelected(false);
    liveState().openedLetters.clear();
    std::erase_if(liveState().words, [&](const WordContent& w) { return w.id == word.id; });
    if (live().words.empty()) AnimLetterFound();
}

void PreviewScreen::OnMouseBackgroundClicked() {
    if (refs.wordCheckOnBackgroundClick && !live().openedLetters.empty()) WordCheck(false, false);
}

}  // namespace hh
