/*
 * Runs the reward wheel from the paid spin to the granted reward. Spin takes one spin and draws an
 * angle, SetAngle turns it into a final rotation and starts Turn, and Turn moves the wheel frame
 * by frame. Meanwhile the sector boundaries call SeperatorReached, which overwrites item; whatever
 * item holds when the wheel has stopped is shown and granted. The spinning flag and FreeControls
 * have to change together, so that the exits are held back just as long as the wheel turns.
 */
#include "game/economy/SpinWheel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "game/app/Maintainer.h"
#include "game/app/UtilScript.h"
#include "game/feedback/SoundManager.h"
#include "game/navigation/BackBlocker.h"
#include "game/navigation/BackManager.h"
#include "game/navigation/Backer.h"

namespace hh {

void SpinWheel::OnEnable() {
    SetRotation(0);
    spinning = false;
    // Hidden in the middle of a spin (its routine ends with the object), it comes back free.
    if (Button* b = spinButton.get()) b->interactable = true;
    FreeControls(true);
    if (BackManager* m = BackManager::Instance) m->isBackBlocked = false;
}

void SpinWheel::SetRotation(float degrees) {
    transform().setLocalRotation(degrees);
}

void SpinWheel::FreeControls(bool free) {
    if (Button* b = closeButton.get()) b->interactable = free;
    for (const Ref<Button>& exit : otherExits)
        if (Button* b = exit.get()) b->interactable = free;
    if (Backer* b = backer.get()) b->setEnabled(free);
    // The two get opposite values, so the back key is either handled by the one or held by the
    // other.
    if (BackBlocker* b = backBlocker.get()) b->setEnabled(!free);
}

void SpinWheel::Spin() {
    if (Global::spin_remaining() <= 0) {
        if (Maintainer* m = maintainer.get()) m->NoLeftPopup(true, "spin", "spin_remaining");
        return;
    }
    if (spinning) return;
    // The spin is paid before the wheel moves, while the reward comes only at the end of Turn.
    Global::setSpin_remaining(Global::spin_remaining() - 1);
    spinning = true;
    FreeControls(false);
    SetRotation(0);
    SetAngle(Random::Range(0, angleDraws));
}

void SpinWheel::SetAngle(int _angle) {
    // The rotation has to be back at 0 before Teleported is called, so that the physics takes over
    // the start position.
    SetRotation(0);
    // Back to the start at once: the boundaries do not sweep the way back from the last spin.
    if (Scene* s = scene()) s->physics().Teleported(*gameObject());
    angle = _angle;
    UtilScript::Log(name(), "Angle from Server: " + std::to_string(angle));
    // A draw of 90 ends at 990, two full turns and 270 degrees; a draw of 0 makes all three turns,
    // and 359 ends at 721.
    angle = baseRotation - angle;
    UtilScript::Log(name(), "Angle Reversed & Last: " + std::to_string(angle));
    if (Maintainer* m = maintainer.get()) m->Loading(false);
    if (Button* b = spinButton.get()) b->interactable = false;
    // Two routines at once would both write the rotation and both pay a reward, so an earlier one
    // is stopped first.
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
    // The loop's last frame falls short of the full duration, so the exact end angle is set here.
    SetRotation(float(angle));
    // One frame at rest first: the triggers tell the boundaries of the last stretch before the reward is read.
    co_await NextFrame{};
    if (Button* b = spinButton.get()) b->interactable = true;
    spinning = false;
    FreeControls(true);
    if (Maintainer* m = maintainer.get()) {
        m->RemoveGainedItems();
        m->GainedAnItem(item.type, item.amount);
    }
    Grant();
}

void SpinWheel::Grant() const {
    // A type that matches none of these grants nothing.
    if (item.type == "diamond") Global::setDiamond(Global::diamond() + item.amount);
    else if (item.type == "pass") Global::setPass(Global::pass() + item.amount);
    else if (item.type == "hint") Global::setHint(Global::hint() + item.amount);
    else if (item.type == "spin_remaining") Global::setSpin_remaining(Global::spin_remaining() + item.amount);
}

void SpinWheel::SeperatorReached(const Global::WheelItem& _item) {
    // Stored before the active check, so the reward is kept up to date even when the tick is not
    // played.
    item = _item;
    if (!gameObject()->activeInHierarchy()) return;
    if (SoundManager* s = soundManager.get()) s->PlaySound(s->soundSpin);
}

void SpinWheel::NoNetPopupTriggered() {
    if (!gameObject()->activeInHierarchy()) return;
    spinning = false;
    FreeControls(true);
}

}  // namespace hh
