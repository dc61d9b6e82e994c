#pragma once
// The real SDL backend in headless mode (offscreen video, software renderer, no
// sound) with a scene on it, for tests that look at real pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/frame/Runner.h"
#include "engine/frame/World.h"
#include "engine/input/Input.h"
#include "game/localization/Language.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/engine/support/TestSession.h"

namespace hh::test {

struct Headless {
    explicit Headless(int w = 540, int h = 960) {
        Time::Reset();
        Input::Reset();
        Language::SetResourceRoot(std::string(HEXHUNT_SOURCE_DIR) + "/data");
        SdlConfig config;
        config.headless = true;
        config.width = w;
        config.height = h;
        std::string error;
        platform = SdlPlatform::Create(config, error);
        if (!platform) ADD_FAILURE() << error;
        scene = std::make_unique<World>();
        scene->SetFonts(platform->Fonts());
        scene->SetAudio(platform->Audio());
        scene->SetScreenSize(platform->ScreenSize());
    }
    ~Headless() {
        scene.reset();
        platform.reset();
    }
    void Run(long frames, ReplayScript* script = nullptr) {
        RunOptions o;
        o.frames = frames;
        o.fixedDelta = 1.0f / 60.0f;
        o.present = false;
        o.presentFirstFrame = false;  // screenshots draw for themselves
        o.script = script;
        Runner::Run(*platform, *scene, o);
    }
    TestSession session;  // first: the platform and the scene run in it
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<World> scene;
};

}  // namespace hh::test
