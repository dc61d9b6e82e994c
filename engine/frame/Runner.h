#pragma once
// The main loop: input, one scene step, present; in real time at 60 frames a second
// or with a fixed frame time as fast as possible (tests, headless runs, replays).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/ReplayScript.h"

namespace hh {

class Platform;
class Scene;
class World;

struct RunOptions {
    long frames = -1;      // stop after this many frames; -1 = until quit
    float fixedDelta = 0;  // > 0: every frame lasts this long and nothing sleeps
    bool present = true;  // draw every frame (a headless run draws the first frame and screenshots)
    bool presentFirstFrame =
        true;  // start-up ends with a shown frame; tests stepping frame by frame skip it
    std::string screenshot;  // written after the last frame
    ReplayScript* script = nullptr;
    /// Called after each frame; return false to stop.
    std::function<bool(long frame)> afterFrame;
};

struct RunResult {
    long frames = 0;
    bool screenshotsOk = true;
    std::string replayError;  // why the replay stopped the run, when it did
};

class Runner {
public:
    /// The whole loop, paced by sleeping when in real time; returns when it ends.
    static RunResult Run(Platform& platform, World& scene, const RunOptions& options);

    /// The loop one frame at a time, for a host that calls back once a frame (a browser
    /// paces its frames itself, so nothing here sleeps).
    Runner(Platform& platform, World& scene, const RunOptions& options);
    /// One frame: input, the replay's line, a step, present; false once the loop has ended.
    bool Frame();
    /// After the last frame: the final screenshot, and what the run came to.
    RunResult Finish();
    long frames() const { return result_.frames; }

private:
    static void SaveScreenshots(Platform& platform, Scene& scene,
                                const std::vector<std::string>& paths, RunResult& result);

    Platform& platform_;
    World& scene_;
    const RunOptions& options_;
    RunResult result_;
    double last_ = 0;
    bool running_ = true;
};

}  // namespace hh
