#include "game/puzzle/AnimHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/puzzle/Board.h"

namespace hh {

void AnimHint::SetTarget(Board* _managerBase, Vec3 _targetPos) {
    managerBase = _managerBase;
    targetPos = _targetPos;
    isReady = true;
}

void AnimHint::Update() {
    if (!isReady) return;
    Vec3 here = transform().position();
    if (Vec3::Distance(here, targetPos) <= distanceToDestroy) {
        isReady = false;
        if (Board* m = managerBase.get()) m->HintArrived();
        Destroy(gameObject());
        return;
    }
    transform().setPosition(
        Mathf::SmoothDamp(here, targetPos, buttonVelocity, smoothTime, Time::deltaTime()));
}

}  // namespace hh
