/*
 * Starts a decoration's animation on enable, at once or through a delayed Invoke that finds
 * PlayAnimation by its registered name.
 */
#include "game/career/MapDecoration.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace hh {

MapDecoration::MapDecoration() {
    RegisterMethod("PlayAnimation", [this] { PlayAnimation(); });
}

void MapDecoration::Awake() { animObject = gameObject()->GetComponent<Animation>(); }

void MapDecoration::OnEnable() {
    if (type == Type::Wave) Invoke("PlayAnimation", 4.0f);
    else PlayAnimation();
}

void MapDecoration::PlayAnimation() {
    Animation* a = animObject.get();
    if (!a) return;
    // The clip is drawn anew at each start, so it must be set before Play.
    if (type == Type::Wave)
        a->setClip(
            a->GetClip(Random::Range(0, 2) == 1 ? "career_wave_scale_1" : "career_wave_scale_2"));
    a->Play();
}

}  // namespace hh
