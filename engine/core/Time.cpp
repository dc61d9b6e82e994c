#include "engine/core/Time.h"

namespace hh {

void Time::BeginFrame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    if (realDelta > maximumDeltaTime) realDelta = maximumDeltaTime;
    unscaledDeltaTime_ = realDelta;
    deltaTime_ = realDelta * timeScale_;
    // Exponential smoothing, as engines report a smoothed delta.
    smoothDeltaTime_ =
        frameCount_ == 0 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * 0.2f;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = smoothDeltaTime_ = 0;
    time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

}  // namespace hh
