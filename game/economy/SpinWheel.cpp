#include "game/economy/SpinWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "game/feedback/SoundManager.h"
#include "game/host/AppHost.h"
#include "game/navigation/BackBlocker.h"
#include "game/navigation/BackEntry.h"
#include "game/navigation/BackManager.h"
#include "game/state/Profile.h"

namespace hh {

void SpinWheel::Start() {
    AppHost* m = host.get();
    if (!m) return;
    spinsTeller_ = m;
    Ref<SpinWheel> self = this;
    spinsListener_ = m->spinsChanged().AddListener([self] {
        if (SpinWheel* w = self.get()) w->RefreshSpinButton();
    });
    RefreshSpinButton();
}

void SpinWheel::OnDestroy() {
    if (AppHost* m = spinsTeller_.get()) m->spinsChanged().RemoveListener(spinsListener_);
}

void SpinWheel::RefreshSpinButton() {
    if (Button* b = spinButton.get()) b->interactable = !spinning && Profile::spin_remaining() > 0;
}

int SpinWheel::RestingPicks(int n) {
    const int width = int(std::floor(180.0 / n)) - clearance;  // either side of a sector's centre
    return n * (2 * width + 1);
}

int SpinWheel::RestingDraw(int pick, int n) {
    const int width = int(std::floor(180.0 / n)) - clearance;
    const int k = pick / (2 * width + 1), offset = pick % (2 * width + 1) - width;
    return (int(std::lround(double(k) * 360.0 / n)) + offset + 360) % 360;
}

void SpinWheel::OnEnable() {
    SetRotation(0);
    // A spin cut short by the screen going away pays its reward now, as its end would have.
    if (spinning && Profile::GrantWheelReward(item))
        Log::Info(name(), "the reward of a spin cut short is granted");
    spinning = false;
    // Hidden in the middle of a spin (its routine ends with the object), it comes back free.
    RefreshSpinButton();
    FreeControls(true);
    if (BackManager* m = BackManager::Instance) m->isBackBlocked = false;
}

void SpinWheel::SetRotation(float degrees) { transform().setLocalRotation(degrees); }

void SpinWheel::FreeControls(bool free) {
    if (Button* b = closeButton.get()) b->interactable = free;
    for (const Ref<Button>& exit : otherExits)
        if (Button* b = exit.get()) b->interactable = free;
    if (BackEntry* b = backer.get()) b->setEnabled(free);
    if (BackBlocker* b = backBlocker.get()) b->setEnabled(!free);
}

void SpinWheel::Spin() {
    if (spinning) return;
    if (Profile::spin_remaining() <= 0) {
        if (AppHost* m = host.get()) m->NoLeftPopup(true, "spin", "spin_remaining");
        return;
    }
    const int n = std::max(1, int(sectors.size()));
    int draw = RestingDraw(Random::Range(0, RestingPicks(n)), n);
    // Another copy of the game may have taken the last spin since it was read.
    if (!Profile::KeepWheelReward(SectorUnder(baseRotation - draw), 1)) {
        if (AppHost* m = host.get()) m->NoLeftPopup(true, "spin", "spin_remaining");
        return;
    }
    spinning = true;
    FreeControls(false);
    SetRotation(0);
    StartTurn(draw);
}

void SpinWheel::SetAngle(int _angle) {
    Profile::KeepWheelReward(SectorUnder(baseRotation - _angle), 0);
    StartTurn(_angle);
}

Profile::WheelItem SpinWheel::SectorUnder(int rotation) const {
    if (sectors.empty()) return {};
    int n = int(sectors.size());
    // The pointer stands still at the top; turned counter-clockwise by `rotation`, the wheel
    // has under it the sector whose centre lies `rotation` degrees clockwise of the top.
    int fromTop = ((-rotation) % 360 + 360) % 360;
    long k = std::lround(double(fromTop) * n / 360.0) % n;
    return sectors[size_t(k)];
}

void SpinWheel::StartTurn(int _angle) {
    SetRotation(0);
    // Back to the start at once: the boundaries do not sweep the way back from the last spin.
    if (Scene* s = scene()) s->physics().Teleported(*gameObject());
    angle = _angle;
    Log::Info(name(), "Angle from Server: " + std::to_string(angle));
    angle = baseRotation - angle;
    Log::Info(name(), "Angle Reversed & Last: " + std::to_string(angle));
    item = SectorUnder(angle);
    if (AppHost* m = host.get()) m->Loading(false);
    if (Button* b = spinButton.get()) b->interactable = false;
    StopCoroutine(turning_);
    turning_ = StartCoroutine(Turn());
}

Routine SpinWheel::Turn() {
    float timer = 0;
    while (timer < spinDuration) {
        SetRotation(animationCurve.Evaluate(timer / spinDuration) * float(angle));
        timer += Time::deltaTime();
        co_await NextFrame{};
    }
    SetRotation(float(angle));
    // One frame at rest first: the triggers tell the boundaries of the last stretch.
    co_await NextFrame{};
    spinning = false;
    RefreshSpinButton();
    FreeControls(true);
    if (AppHost* m = host.get()) {
        m->RemoveGainedItems();
        m->GainedAnItem(item.type, item.amount);
    }
    Profile::GrantWheelReward(item);
}

void SpinWheel::SeperatorReached(const Profile::WheelItem&) {
    if (!gameObject()->activeInHierarchy()) return;
    if (SoundManager* s = soundManager.get()) s->PlaySound(s->soundSpin);
}

}  // namespace hh
