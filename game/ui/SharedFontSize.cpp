/*
 * Each late update compares the texts, their box widths and the two scales with what the last Fit
 * recorded, and any difference runs the search for a common size again.
 */
#include "game/ui/SharedFontSize.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/device/Eyesight.h"

namespace hh {

bool SharedFontSize::Changed() const {
    if (fittedScale_ != Eyesight::textScale() || fitted_.size() != texts.size()) return true;
    if (PixelScale() != fittedPixels_) return true;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Text* t = texts[i].get();
        if (t && (t->text() != fitted_[i].text || t->transform().rect().width != fitted_[i].width))
            return true;
    }
    return false;
}

// Does not stop at the first misfit: each text present must get this size, so that the search's
// last pass leaves them equal.
bool SharedFontSize::AllFitAt(int size) {
    bool fit = true;
    for (const Ref<Text>& ref : texts) {
        Text* t = ref.get();
        if (!t) continue;
        t->bestFit = false;
        t->setFontSize(size);
        if (!t->FitsBox(fittedPixels_)) fit = false;
    }
    return fit;
}

// The root of the determinant's magnitude: scales of 2 and 8 give 4, and mirroring does not make
// it negative.
float SharedFontSize::PixelScale() const {
    Affine2 world = transform().WorldMatrix();
    return std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
}

void SharedFontSize::Fit() {
    fittedPixels_ = PixelScale();
    // From 20 with a minimum of 10 it tries 20, 19 and so on; 10 stays even if a text still
    // overflows.
    int size = fontSize;
    while (!AllFitAt(size) && size > minSize) --size;
    fitted_.clear();
    for (const Ref<Text>& ref : texts) {
        const Text* t = ref.get();
        fitted_.push_back({t ? t->text() : std::string(), t ? t->transform().rect().width : 0});
    }
    fittedScale_ = Eyesight::textScale();
}

void SharedFontSize::LateUpdate() {
    if (Changed()) Fit();
}

}  // namespace hh
