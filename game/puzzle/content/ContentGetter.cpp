/*
 * Hands out the career of a content language, loads one that is still empty, and writes the prices
 * to their labels. EnsureCareer fills the same slot that CareerFor points into, so a pointer given
 * out earlier sees the loaded levels.
 */
#include "game/puzzle/content/ContentGetter.h"

#include "game/app/UtilScript.h"
#include "game/state/Global.h"

namespace hh {

const DMCareer* ContentGetter::CareerFor(const std::string& language) const {
    if (language == Global::languages[0]) return &gameData.careerEN;
    if (language == Global::languages[1]) return &gameData.careerTR;
    return nullptr;
}

const DMCareer* ContentGetter::EnsureCareer(const std::string& language) {
    const DMCareer* career = CareerFor(language);
    // The insert comes last, so a language counts as tried only when a load is about to run, and a
    // failed load is not repeated.
    if (!career || !career->levels.empty() || !loadCareer ||
        !triedLanguages_.insert(language).second)
        return career;
    DMCareer& slot = language == Global::languages[0] ? gameData.careerEN : gameData.careerTR;
    // A failed load leaves an empty career, not a half-filled one.
    if (!loadCareer(language, slot)) slot = DMCareer{};
    return career;
}

void ContentGetter::OnEnable() {
    // The prices are written once, when the holder is first shown.
    if (shownPrices_) return;
    shownPrices_ = true;
    if (Text* t = passText.get()) t->setText(UtilScript::FormatNumber(passPrice));
    if (Text* t = hintText.get()) t->setText(UtilScript::FormatNumber(hintPrice));
}

}  // namespace hh
