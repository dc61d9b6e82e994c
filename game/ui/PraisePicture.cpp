/*
 * Picks the picture once, in Awake, or removes the object there when motion is reduced. Destroy is
 * also registered by name, so that it can be called by that name.
 */
#include "game/ui/PraisePicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/ReducedMotion.h"
#include "game/content/ContentLanguages.h"
#include "game/state/DeviceFacts.h"
#include "game/state/RunCounters.h"

namespace hh {

PraisePicture::PraisePicture() {
    RegisterMethod("Destroy", [this] { Destroy(); });
}

void PraisePicture::Awake() {
    if (ReducedMotion::On()) {
        Destroy();  // a decoration that only comes and goes: not shown at all
        return;
    }
    if (DeviceFacts::isLowMemoryDevice()) transform().setLocalScale({1 / 1.7f, 1 / 1.7f, 1 / 1.7f});
    if (Image* image = scriptImage.get()) image->sprite = GetSprite();
}

Sprite PraisePicture::GetSprite() const {
    if (scriptsEN.empty()) return {};
    size_t index = size_t(Random::Range(0, int(scriptsEN.size())));
    // The index is drawn from the English list, so a variant with no Turkish picture falls back to
    // the English one.
    bool turkish = RunCounters::Current().languageInEffect == ContentLanguages::codes[1] &&
                   index < scriptsTR.size();
    return turkish ? scriptsTR[index] : scriptsEN[index];
}

// The qualifier is needed because this method hides the free function of the same name.
void PraisePicture::Destroy() { hh::Destroy(gameObject()); }

}  // namespace hh
