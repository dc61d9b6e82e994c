#include "game/career/CareerProgressText.h"

#include "game/app/Language.h"
#include "game/app/UtilScript.h"
#include "game/state/Global.h"

namespace hh {

std::string CareerProgressText::TextFor(Shows shows, int counter) {
    if (shows == Shows::SectionName) return Language::Get("career_level_" + std::to_string(UtilScript::GetSection(counter + 1)));
    return Language::Get("level") + " " + std::to_string(counter + 1);
}

void CareerProgressText::Refresh() {
    Text* t = text.get();
    if (!t) return;
    int counter = UtilScript::GetCareerLevelReal();
    if (counter == shownCounter_ && Global::tempClientLanguage == shownLanguage_) return;
    shownCounter_ = counter;
    shownLanguage_ = Global::tempClientLanguage;
    t->setText(TextFor(shows, counter));
}

}  // namespace hh
