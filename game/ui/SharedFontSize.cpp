#include "game/ui/SharedFontSize.h"

#include "engine/app/Eyesight.h"
#include "engine/core/GameObject.h"

namespace hh {

bool SharedFontSize::Changed() const {
    if (fittedScale_ != Eyesight::textScale() || fitted_.size() != texts.size()) return true;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Text* t = texts[i].get();
        if (t && (t->text() != fitted_[i].text || t->transform().rect().width != fitted_[i].width)) return true;
    }
    return false;
}

bool SharedFontSize::AllFitAt(int size) {
    bool fit = true;
    for (const Ref<Text>& ref : texts) {
        Text* t = ref.get();
        if (!t) continue;
        t->setFontSize(size);
        float width = t->PreferredSize().x;  // unmeasured (no fonts yet): taken as fitting
        if (width > t->transform().rect().width) fit = false;
    }
    return fit;
}

void SharedFontSize::Fit() {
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
