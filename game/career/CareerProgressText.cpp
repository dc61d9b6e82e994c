#include "game/career/CareerProgressText.h"

#include "game/app/Language.h"
#include "game/app/UtilScript.h"
#include "game/puzzle/content/ContentGetter.h"
#include "game/state/Global.h"

namespace hh {

std::string CareerProgressText::TextFor(Shows shows, int counter, int levelCount) {
    if (levelCount >= 0 && counter >= levelCount && shows == Shows::LevelNumber)
        return Language::Get("level_finished");
    if (shows == Shows::SectionName)
        return Language::Get("career_level_" + std::to_string(UtilScript::GetSection(counter + 1)));
    return Language::Get("level") + " " + std::to_string(counter + 1);
}

void CareerProgressText::Refresh() {
    Text* t = text.get();
    if (!t) return;
    int counter = UtilScript::GetCareerLevelReal();
    if (counter == shownCounter_ && Global::tempClientLanguage == shownLanguage_) return;
    shownCounter_ = counter;
    shownLanguage_ = Global::tempClientLanguage;
    ContentGetter* getter = content.get();
    const DMCareer* career = getter ? getter->EnsureCareer(Global::tempClientLanguage) : nullptr;
    t->setText(TextFor(shows, counter, career ? int(career->levels.size()) : -1));
}

}  // namespace hh
