#include "game/puzzle/content/ContentGetter.h"

#include "game/state/Global.h"

namespace hh {

const DMCareer* ContentGetter::CareerFor(const std::string& language) const {
    if (language == Global::languages[0]) return &gameData.careerEN;
    if (language == Global::languages[1]) return &gameData.careerTR;
    return nullptr;
}

void ContentGetter::OnEnable() {
    // The prices are written once, when the holder is first shown.
    if (shownPrices_) return;
    shownPrices_ = true;
    if (Text* t = passText.get()) t->setText(std::to_string(passPrice));
    if (Text* t = hintText.get()) t->setText(std::to_string(hintPrice));
}

}  // namespace hh
