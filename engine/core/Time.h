#pragma once
// Frame time as game code reads it. The scene sets these values once per frame;
// game logic never reads the wall clock.

namespace hh {

class Time {
public:
    /// Scaled frame time, capped at maximumDeltaTime.
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    /// Scaled frame time smoothed over recent frames.
    static float smoothDeltaTime() { return smoothDeltaTime_; }
    /// Scaled time since start.
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static long frameCount() { return frameCount_; }
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    /// Starts a new frame of the given real duration (seconds).
    static void BeginFrame(float realDelta);
    /// Back to time zero, scale 1 (a new scene, a test).
    static void Reset();

private:
    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, smoothDeltaTime_ = 0;
    static inline double time_ = 0, unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline long frameCount_ = 0;
};

}  // namespace hh
