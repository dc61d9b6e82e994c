/*
 * Shows the levels of the current language one after another, starting at startLevel and going
 * round to the first after the last. ShowLevel empties the board, checks the content and queues
 * the hives; selections are then judged by WordCheck and taken by WordCheckTrue. A solved hive
 * reaches HiveSolved a second later, which brings the next hive or the next level. While
 * isWaitingActive is set no selection is judged, and NotifyRaycast clears it.
 */
#include "game/puzzle/BoardPreview.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/app/Language.h"
#include "game/app/UtilScript.h"
#include "game/feedback/SoundManager.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/LetterHolder.h"
#include "game/puzzle/content/ContentChecks.h"
#include "game/puzzle/content/ContentGetter.h"
#include "game/state/Global.h"

namespace hh {

BoardPreview::BoardPreview() {
    RegisterMethod("HiveSolved", [this] { HiveSolved(); });
}

void BoardPreview::OnEnable() {
    if (SoundManager* s = refs.soundManager.get()) s->SetMusicVolume(true);
}

void BoardPreview::OnDisable() {
    if (SoundManager* s = refs.soundManager.get()) s->SetMusicVolume(false);
}

void BoardPreview::Start() {
    ManagerBase::Start();
    ShowLevel(startLevel);
}

const DMCareer* BoardPreview::Career() const {
    ContentGetter* c = contentGetter.get();
    return c ? c->CareerFor(Global::tempClientLanguage) : nullptr;
}

// The shorter of the two lists counts, so an index below it is valid in both: 12 categories and 10
// levels give 10. No career gives 0, which ShowLevel reports instead of dividing by it.
int BoardPreview::levelCount() const {
    const DMCareer* career = Career();
    return career ? int(std::min(career->categories.size(), career->levels.size())) : 0;
}

void BoardPreview::ShowLevel(int index) {
    int count = levelCount();
    if (count == 0) {
        UtilScript::LogError(name(), "there is no content to show for language \"" +
                                         Global::tempClientLanguage + "\"");
        return;
    }
    // Wraps in both directions, as % keeps the sign in C++: with 5 levels, 5 becomes 0, and -1
    // becomes (-1 + 5) % 5 = 4.
    liveState().levelIndex = ((index % count) + count) % count;
    liveState().isWaitingActive = true;
    ClearBoard();
    // A count above zero means that Career() has just returned a career, so the pointer is not
    // null here.
    const DMCareer& career = *Career();
    const DMCategory& category = career.categories[size_t(live().levelIndex)];
    std::string question = category.name;
    // The content can hold a backslash and a letter as two plain characters, not a real line
    // break; both are erased and nothing takes their place.
    for (const char* seq : {"\\n", "\\r"})
        for (size_t at; (at = question.find(seq)) != std::string::npos;) question.erase(at, 2);
    if (Text* t = refs.questionText.get()) t->setText(question);
    if (Text* t = levelText.get())
        t->setText(Language::Get("level") + " " + std::to_string(live().levelIndex + 1) + " " +
                   Language::Get("board_of") + " " + std::to_string(count));
    std::vector<std::string> problems =
        ContentChecks::CheckLevel(career, size_t(live().levelIndex), Global::tempClientLanguage);
    for (const std::string& p : problems)
        UtilScript::LogError(name(), "the content is damaged: " + p);
    // The title and level number are already set, so a damaged level can be identified on screen
    // while its board stays empty.
    if (!problems.empty()) return;
    auto level = std::find_if(career.levels.begin(), career.levels.end(),
                              [&](const DMLevel& l) { return l.levelID == category.id; });
    BuildLevelHives(level->hives);
}

void BoardPreview::HiveReady() { BuildNextQueuedHive(); }

void BoardPreview::NotifyRaycast() { liveState().isWaitingActive = false; }

void BoardPreview::HiveSolvedRepeater() { Invoke("HiveSolved", 1.0f); }

void BoardPreview::HiveSolved() {
    if (live().hivePatterns.size() <= 1) {
        ShowLevel(live().levelIndex + 1);
        return;
    }
    ChangeToNextHive();
    Invoke("NotifyRaycast", 0.5f);
}

std::vector<DMWord>::iterator BoardPreview::SpelledWord() {
    // The selection spells a remaining word over that word's own tiles.
    std::vector<std::string> picked = SplitNames(live().enteredSequence);
    // Sorting both lists makes the order of touching irrelevant: picked 3_3-2_3 matches the path
    // 2_3-3_3. The entered word must still read the same, so tiles picked in another order match
    // when their letters spell the answer anyway, as with two equal letters.
    std::sort(picked.begin(), picked.end());
    return std::find_if(liveState().words.begin(), liveState().words.end(), [&](const DMWord& w) {
        std::vector<std::string> path = SplitNames(w.answer);
        std::sort(path.begin(), path.end());
        return w.answerDecoded == live().enteredWord && path == picked;
    });
}

void BoardPreview::WordCheck(bool justChecking, bool /*isLastWord*/) {
    if (live().isWaitingActive || live().openedLetters.empty()) return;
    if (SpelledWord() != live().words.end()) WordCheckTrue();
    else if (!justChecking) RejectWord();
}

void BoardPreview::WordCheckTrue() {
    if (live().isWaitingActive) return;
    auto it = SpelledWord();
    if (it == live().words.end()) return;
    // A copy, because the erase_if below removes the element that the iterator points to while the
    // word's id is still being compared.
    DMWord word = *it;
    UtilScript::Log(name(), "Word Found! Answer: " + word.answerDecoded);
    ++wordsFound;
    for (auto& ref : live().openedLetters)
        if (Letter* l = ref.get()) l->FoundPre();
    // The letters fly along the word's own path, whatever tiles spelled it.
    WordFoundFinal(word);
    for (auto& ref : live().wordHolderLetterHolders)
        if (LetterHolder* h = ref.get(); h && h->word.id == word.id) h->Found(false);
    for (auto& ref : live().openedLetters)
        if (Letter* l = ref.get()) l->SetSelected(false);
    // Cleared after the loops above, which need the selection to mark its tiles found and then
    // deselect them.
    liveState().openedLetters.clear();
    std::erase_if(liveState().words, [&](const DMWord& w) { return w.id == word.id; });
    if (live().words.empty()) AnimLetterFound();
}

void BoardPreview::OnMouseBackgroundClicked() {
    if (refs.wordCheckOnBackgroundClick && !live().openedLetters.empty()) WordCheck(false, false);
}

}  // namespace hh
