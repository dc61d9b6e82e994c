#include "engine/frame/Runner.h"

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/frame/World.h"

namespace hh {

RunResult Runner::Run(Platform& platform, World& scene, const RunOptions& options) {
    Runner runner(platform, scene, options);
    for (;;) {
        double start = platform.Now();
        if (!runner.Frame()) break;
        if (options.fixedDelta <= 0) {
            double frameTime =
                1.0 /
                double(Device::facts().targetFrameRate > 0 ? Device::facts().targetFrameRate : 60);
            double spent = platform.Now() - start;
            if (spent < frameTime) platform.Sleep(frameTime - spent);
        }
    }
    return runner.Finish();
}

Runner::Runner(Platform& platform, World& scene, const RunOptions& options)
    : platform_(platform), scene_(scene), options_(options), last_(platform.Now()) {}

bool Runner::Frame() {
    if (!running_ || (options_.frames >= 0 && result_.frames >= options_.frames))
        return running_ = false;
    double start = platform_.Now();
    if (!platform_.PumpEvents(scene_)) return running_ = false;
    scene_.SetScreenSize(platform_.ScreenSize());
    ReplayScript::FrameActions actions;
    if (options_.script) actions = options_.script->Advance(scene_);
    if (!actions.error.empty()) {
        Log::Error("Replay", actions.error);
        result_.replayError = actions.error;
        return running_ = false;
    }
    // A replay's screenshot shows the frame its earlier lines left: the last one drawn,
    // before the input of this frame (the next line's) is handled. Before the first
    // frame nothing is drawn yet, so there it waits for that frame.
    if (result_.frames > 0) SaveScreenshots(platform_, scene_, actions.screenshots, result_);
    float dt = options_.fixedDelta > 0 ? options_.fixedDelta : float(start - last_);
    last_ = start;
    scene_.Step(dt);  // polls the platform's answers itself, right after input
    ++result_.frames;
    // The first frame is always shown, so start-up ends with a presented frame.
    if (options_.present || (result_.frames == 1 && options_.presentFirstFrame))
        platform_.Present(scene_);
    if (result_.frames == 1) SaveScreenshots(platform_, scene_, actions.screenshots, result_);
    if (actions.quit || Application::quitRequested()) running_ = false;
    if (options_.afterFrame && !options_.afterFrame(result_.frames)) running_ = false;
    return running_;
}

RunResult Runner::Finish() {
    if (!options_.screenshot.empty())
        SaveScreenshots(platform_, scene_, {options_.screenshot}, result_);
    return result_;
}

void Runner::SaveScreenshots(Platform& platform, Scene& scene,
                             const std::vector<std::string>& paths, RunResult& result) {
    for (const std::string& path : paths) {
        bool ok = platform.SaveScreenshot(scene, path);
        result.screenshotsOk = result.screenshotsOk && ok;
        if (ok) Log::Info("Runner", "screenshot written to " + path);
    }
}

}  // namespace hh
