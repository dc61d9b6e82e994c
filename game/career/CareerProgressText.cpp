/*
 * Writes the career text only when the counter or the language differs from what was last shown,
 * so Refresh can run on every Update at little cost.
 */
#include "game/career/CareerProgressText.h"

#include "game/localization/Language.h"
#include "game/state/CareerArithmetic.h"
#include "game/state/ContentGetter.h"
#include "game/state/RunCounters.h"

namespace hh {

std::string CareerProgressText::TextFor(Shows shows, int counter, int levelCount) {
    // An unknown count (-1) never reads as finished. With 12 levels, counter 11 shows number 12
    // and counter 12 shows the finished text; a section name is shown either way.
    if (levelCount >= 0 && counter >= levelCount && shows == Shows::LevelNumber)
        return Language::Get("level_finished");
    if (shows == Shows::SectionName) {
        int section = CareerArithmetic::SectionOfLevel(counter + 1);
        return Language::Get("career_level_" + std::to_string(section));
    }
    return Language::Get("level") + " " + std::to_string(counter + 1);
}

void CareerProgressText::Refresh() {
    Text* t = text.get();
    if (!t) return;
    int counter = CareerArithmetic::Counter();
    if (counter == shownCounter_ && RunCounters::Current().languageInEffect == shownLanguage_)
        return;
    shownCounter_ = counter;
    shownLanguage_ = RunCounters::Current().languageInEffect;
    ContentGetter* getter = content.get();
    const CareerContent* career =
        getter ? getter->EnsureCareer(RunCounters::Current().languageInEffect) : nullptr;
    t->setText(TextFor(shows, counter, career ? int(career->levels.size()) : -1));
}

}  // namespace hh
