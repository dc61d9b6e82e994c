/*
 * Checks the wheel screen every frame but touches text and picture just on a change; the starting
 * -1 matches neither state, so the first check applies one.
 */
#include "game/ui/BannerPitch.h"

namespace hh {

void BannerPitch::LateUpdate() {
    GameObject* wheel = wheelScreen.get();
    int now = wheel && wheel->activeInHierarchy() ? 1 : 0;
    if (now == shown_) return;
    shown_ = now;
    const Pitch& pitch = now ? overWheel : usual;
    if (LanguageSetterText* l = line.get()) l->SetKey(pitch.key);
    if (Image* p = picture.get()) {
        p->sprite = pitch.picture;
        p->color = pitch.color;
    }
}

}  // namespace hh
