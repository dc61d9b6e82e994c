#include "engine/app/Runner.h"

#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hh {

RunResult Runner::Run(Platform& platform, Scene& scene, const RunOptions& options) {
    RunResult result;
    double last = platform.Now();
    bool running = true;
    while (running && (options.frames < 0 || result.frames < options.frames)) {
        double start = platform.Now();
        if (!platform.PumpEvents(scene)) break;
        scene.SetScreenSize(platform.ScreenSize());
        ReplayScript::FrameActions actions;
        if (options.script) actions = options.script->Advance(scene);
        if (!actions.error.empty()) {
            Log::Error("Replay", actions.error);
            result.replayError = actions.error;
            break;
        }
        // A replay's screenshot shows the frame its earlier lines left: the last one drawn,
        // before the input of this frame (the next line's) is handled. Before the first
        // frame nothing is drawn yet, so there it waits for that frame.
        if (result.frames > 0) SaveScreenshots(platform, scene, actions.screenshots, result);
        float dt = options.fixedDelta > 0 ? options.fixedDelta : float(start - last);
        last = start;
        scene.Step(dt);  // polls the platform's answers itself, right after input
        ++result.frames;
        // The first frame is always shown, so start-up ends with a presented frame.
        if (options.present || (result.frames == 1 && options.presentFirstFrame)) platform.Present(scene);
        if (result.frames == 1) SaveScreenshots(platform, scene, actions.screenshots, result);
        if (actions.quit || Application::quitRequested()) running = false;
        if (options.afterFrame && !options.afterFrame(result.frames)) running = false;
        if (options.fixedDelta <= 0) {
            double frameTime = 1.0 / double(Device::targetFrameRate > 0 ? Device::targetFrameRate : 60);
            double spent = platform.Now() - start;
            if (spent < frameTime) platform.Sleep(frameTime - spent);
        }
    }
    if (!options.screenshot.empty()) SaveScreenshots(platform, scene, {options.screenshot}, result);
    return result;
}

void Runner::SaveScreenshots(Platform& platform, Scene& scene, const std::vector<std::string>& paths,
                             RunResult& result) {
    for (const std::string& path : paths) {
        bool ok = platform.SaveScreenshot(scene, path);
        result.screenshotsOk = result.screenshotsOk && ok;
        if (ok) Log::Info("Runner", "screenshot written to " + path);
    }
}

}  // namespace hh
