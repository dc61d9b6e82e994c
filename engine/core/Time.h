#pragma once
#include "engine/core/Session.h"
// Frame time as game code reads it. The scene sets these values once per frame;
// game logic never reads the wall clock.

namespace hh {

class Time {
public:
    /// Scaled frame time, capped at maximumDeltaTime.
    static float deltaTime() { return clock().deltaTime_; }
    static float unscaledDeltaTime() { return clock().unscaledDeltaTime_; }
    /// Scaled frame time smoothed over recent frames.
    static float smoothDeltaTime() { return clock().smoothDeltaTime_; }
    /// Scaled time since start.
    static double time() { return clock().time_; }
    static double unscaledTime() { return clock().unscaledTime_; }
    static float timeScale() { return clock().timeScale_; }
    static void setTimeScale(float scale) { clock().timeScale_ = scale < 0 ? 0 : scale; }
    static long frameCount() { return clock().frameCount_; }
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    /// Starts a new frame of the given real duration (seconds).
    static void BeginFrame(float realDelta);
    /// Back to time zero, scale 1 (a new scene, a test).
    static void Reset();

private:
    /// What a session holds of this class.
    struct Clock {
        float deltaTime_ = 0, unscaledDeltaTime_ = 0, smoothDeltaTime_ = 0;
        double time_ = 0, unscaledTime_ = 0;
        float timeScale_ = 1;
        long frameCount_ = 0;
    };
    static Clock& clock() { return Session::Part<Clock>(); }
};

}  // namespace hh
