#pragma once
// Tells the player once that progress is not being saved: while the profile's
// writes fail (a full disk, a file that cannot be written) one error notification
// shows; after a write succeeds, the next failure is told again. It watches the
// storage's state every frame, so a failure from before the screen existed (a
// profile opened read-only at start) is told at the first frame.
#include "engine/core/Component.h"

namespace hh {

class SaveFailureNotice : public Component {
public:
    void Update() override;
    /// Whether the failure in progress has been told.
    bool told() const { return told_; }

private:
    bool told_ = false;
};

}  // namespace hh
