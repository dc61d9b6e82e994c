/*
 * Advances the session's clock by one frame: the real delta is clamped first, then scaled,
 * smoothed and summed.
 */
#include "engine/core/Time.h"

namespace hh {

void Time::BeginFrame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    // A two-second stall counts as a third of a second, in the unscaled time too, since both
    // deltas come from this value.
    if (realDelta > maximumDeltaTime) realDelta = maximumDeltaTime;
    clock().unscaledDeltaTime_ = realDelta;
    clock().deltaTime_ = realDelta * clock().timeScale_;
    // Exponential smoothing, as engines report a smoothed delta.
    clock().smoothDeltaTime_ =
        clock().frameCount_ == 0
            ? clock().deltaTime_
            : clock().smoothDeltaTime_ + (clock().deltaTime_ - clock().smoothDeltaTime_) * 0.2f;
    clock().unscaledTime_ += clock().unscaledDeltaTime_;
    clock().time_ += clock().deltaTime_;
    ++clock().frameCount_;
}

void Time::Reset() {
    clock().deltaTime_ = clock().unscaledDeltaTime_ = clock().smoothDeltaTime_ = 0;
    clock().time_ = clock().unscaledTime_ = 0;
    clock().timeScale_ = 1;
    clock().frameCount_ = 0;
}

}  // namespace hh
