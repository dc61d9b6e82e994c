#include "game/ui/ButtonPopAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/ReducedMotion.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "game/feedback/SoundManager.h"

namespace hh {

void ButtonPopAnim::Awake() {
    if (!target) target = gameObject();
    thisRect = target;
    scaleDefault = target->transform().localScale();
    scaleDown = scaleDefault - Vec3{scaleIncreaseValue, scaleIncreaseValue, scaleIncreaseValue};
    gameObjectName = target->name;
    Button* b = gameObject()->GetComponent<Button>();
    if (!b) return;
    button_ = b;
    Ref<ButtonPopAnim> self = this;
    heldListener_ = b->onHeld.AddListener([self](bool down) {
        if (ButtonPopAnim* p = self.get()) down ? p->PointerDown() : p->PointerUp();
    });
    tappedListener_ = b->onTapped.AddListener([self] {
        if (ButtonPopAnim* p = self.get()) p->Click();
    });
}

void ButtonPopAnim::OnDestroy() {
    if (Button* b = button_.get()) {
        b->onHeld.RemoveListener(heldListener_);
        b->onTapped.RemoveListener(tappedListener_);
    }
}

// Shown again (a panel hidden while the finger held the button): it starts at its size.
void ButtonPopAnim::OnEnable() {
    isScalingDown = isScalingUp = false;
    if (GameObject* t = thisRect.get(); t && Pops()) t->transform().setLocalScale(scaleDefault);
}

void ButtonPopAnim::PointerDown() {
    isScalingDown = Pops() && !ReducedMotion::On();
    isScalingUp = false;
}

void ButtonPopAnim::PointerUp() {
    isScalingDown = false;
    isScalingUp = Pops();
}

void ButtonPopAnim::Update() {
    // Unscaled: a button answers the finger while the game's time stands still too.
    float dt = Time::unscaledDeltaTime();
    if (isScalingDown) isScalingDown = Approach(scaleDown, dt);
    if (isScalingUp) isScalingUp = Approach(scaleDefault, dt);
}

bool ButtonPopAnim::Approach(Vec3 to, float dt) {
    GameObject* t = thisRect.get();
    if (!t) return false;
    Vec3 now = t->transform().localScale();
    if (Vec3::Distance(now, to) < distCheck) {
        // Arrived: it rests exactly there, not a hair short of its size.
        t->transform().setLocalScale(to);
        return false;
    }
    t->transform().setLocalScale(Mathf::Lerp(now, to, dt * speed));
    return true;
}

void ButtonPopAnim::Click() { PlaySound(SoundOf(gameObjectName, soundType)); }

ButtonPopAnim::SoundType ButtonPopAnim::SoundOf(std::string_view objectName, SoundType type) {
    if (objectName.starts_with("Close") || objectName.starts_with("Back")) return SoundType::Back;
    return type;
}

void ButtonPopAnim::PlaySound(SoundType type) {
    SoundManager* sound = SoundManager::Instance;
    if (!sound || type == SoundType::None) return;
    try {
        type == SoundType::Back ? sound->SoundBack() : sound->SoundClick();
    } catch (...) {
        // A sound that cannot play leaves the tap as it is.
    }
}

}  // namespace hh
