/*
 * Puts the picture for its key on the Image of the same object, at Awake and whenever Set is
 * called again. Each live instance is in a session list, through which a language switch reaches
 * it.
 */
#include "game/localization/LanguageSetterImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/content/ContentLanguages.h"
#include "game/localization/Language.h"
#include "game/state/ContentGetter.h"
#include "game/state/RunCounters.h"

namespace hh {

LanguageSetterImage::LanguageSetterImage() { shown().all_.push_back(this); }
// Leaving the list here keeps All free of dangling pointers.
LanguageSetterImage::~LanguageSetterImage() { std::erase(shown().all_, this); }

void LanguageSetterImage::Set() {
    if (key.empty() || !gameObject()) return;
    auto* image = gameObject()->GetComponent<Image>();
    if (!image) return;
    // The logos are tied to the first two positions in codes; in another language the sprite stays
    // unchanged.
    if (key == "logo") {
        ContentGetter* content = ContentGetter::Instance;
        if (!content) return;
        if (RunCounters::Current().languageInEffect == ContentLanguages::codes[0])
            image->sprite = content->logoEN;
        else if (RunCounters::Current().languageInEffect == ContentLanguages::codes[1])
            image->sprite = content->logoTR;
        return;
    }
    std::string file = Language::GetAsset(key);
    // A missing file is logged and the previous picture stays.
    if (file.empty()) {
        Log::Error(name(), "the localized picture \"" + key + "\" is missing");
        return;
    }
    sp = Sprite::File(file);
    image->sprite = sp;
}

}  // namespace hh
