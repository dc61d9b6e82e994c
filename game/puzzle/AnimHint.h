#pragma once
// The flying hint effect: glides to its target cell, then tells the board and
// destroys itself.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace hh {

class Board;

class AnimHint : public Component {
public:
    float distanceToDestroy = 3;
    Vec3 targetPos{};
    bool isReady = false;
    Vec3 buttonVelocity{};
    float smoothTime = 0.13f;

    void SetTarget(Board* _managerBase, Vec3 _targetPos);
    void Update() override;

private:
    Ref<Board> managerBase;
};

}  // namespace hh
