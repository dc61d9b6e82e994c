#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioClip.h"
#include "platform/sdl/SdlPlatform.h"

namespace hh::test {

namespace {
// What the backend's clip loader gives for one of the game's sounds, with sound output
// (the dummy device, in an offscreen window) or without it (headless).
AudioClipRef ClickLoadedBy(bool headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The windowed path with the plain software renderer: no GL driver is loaded (and
    // unloaded, leaving what it allocated behind).
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    SdlConfig config;
    config.headless = headless;
    std::string error;
    auto platform = SdlPlatform::Create(config, error);
    EXPECT_TRUE(platform) << error;
    if (!platform) return nullptr;
    EXPECT_EQ(platform->Audio()->available(), !headless);
    return AudioClips::Load(std::string(HEXHUNT_SOURCE_DIR) + "/data/audio/click.wav");
}
}  // namespace

// A run without sound output reads no sound file: its clips carry their names only.
TEST(SdlPlatform, ReadsSoundsOnlyWithSoundOutput) {
    AudioClipRef withSound = ClickLoadedBy(false);
    ASSERT_TRUE(withSound);
    EXPECT_EQ(withSound->name, "click.wav");
    EXPECT_GT(withSound->samples.size(), 100u);
    AudioClipRef without = ClickLoadedBy(true);
    ASSERT_TRUE(without);
    EXPECT_EQ(without->name, "click.wav");
    EXPECT_TRUE(without->samples.empty());
}

}  // namespace hh::test
