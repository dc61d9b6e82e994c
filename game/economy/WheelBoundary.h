#pragma once
// One sector boundary of the reward wheel, with its trigger area and the reward it
// stands for: the sector that comes under the pointer once the boundary has passed it.
// When the pointer's area (tagged "chooser") enters its own, it tells the wheel, the
// SpinWheel on the parent of its parent.
#include "engine/core/Component.h"
#include "game/state/Profile.h"

namespace hh {

class SpinWheel;

class WheelBoundary : public Component {
public:
    Profile::WheelItem item;
    Ref<SpinWheel> spinWheel;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    SpinWheel* FindWheel() const;
};

}  // namespace hh
