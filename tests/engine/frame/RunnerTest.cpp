/*
 * Drives Runner::Run over the fixture's scene with platforms that open no window, and checks the
 * order of work within a frame: screenshots against scripted input, and texture release against
 * drawing. The platforms observe from inside the calls the runner makes to them, and the tests
 * read their tallies once Run returns. Both runs are bounded by a frame count and use a fixed
 * delta, as Now always returns zero.
 */
#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/frame/Runner.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextureStore.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {
/// A backend that checks, when a frame is shown, that every texture it draws is alive.
class CheckingPlatform : public Platform {
public:
    explicit CheckingPlatform(FontRasterizer* fonts) : fonts_(fonts) {}
    int deadTexturesDrawn = 0;
    int texturesReleased = 0;
    bool PumpEvents(Scene&) override { return true; }
    void Present(Scene& scene) override {
        // Taking the list empties it into the tally, so a release is noted even if no command uses
        // that texture any more.
        texturesReleased += int(scene.textures().TakeReleased().size());
        for (const DrawCommand& c : scene.drawList().commands) {
            const TextureData* t = c.texture ? scene.textures().Get(c.texture) : nullptr;
            // Texture 0 means the command draws without one, so it is not counted as dead.
            if (c.texture && (!t || !t->alive)) ++deadTexturesDrawn;
        }
    }
    bool SaveScreenshot(Scene&, const std::string&) override { return true; }
    Vec2 ScreenSize() const override { return {720, 1280}; }
    double Now() const override { return 0; }
    void Sleep(double) override {}
    FontRasterizer* Fonts() override { return fonts_; }
    AudioDevice* Audio() override { return nullptr; }
    bool SetClipboard(const std::string&) override { return false; }

private:
    // Borrowed, not owned: the rasterizer must outlive the platform.
    FontRasterizer* fonts_;
};
/// A backend that notes, for each screenshot, how many fingers the scene had seen down.
class ScreenshotPlatform : public CheckingPlatform {
public:
    using CheckingPlatform::CheckingPlatform;
    std::vector<std::pair<std::string, int>> shots;
    bool SaveScreenshot(Scene&, const std::string& path) override {
        // Reads the touch count at the moment of saving, which ties each picture to the input the
        // scene had taken by then.
        shots.emplace_back(path, Input::touchCount());
        return true;
    }
};
}  // namespace

using RunnerTest = SceneTest;

TEST_F(RunnerTest, AReplaysScreenshotShowsTheFrameBeforeTheNextLinesInput) {
    std::string error;
    auto script = ReplayScript::Parse(
        "screenshot first.png\nwait 2\nscreenshot up.png\ndown 360 640\nwait 2\n"
        "screenshot down.png\nup 360 640\nwait 2\n",
        error);
    ASSERT_TRUE(script) << error;
    ScreenshotPlatform platform(&fonts);
    RunOptions options;
    // The script's waits take six frames; twelve leave room for its events and screenshots too.
    options.frames = 12;
    options.fixedDelta = dt;
    options.present = false;
    // Points into the local script, which must stay alive until Run returns.
    options.script = &*script;
    Runner::Run(platform, scene, options);
    // up.png is followed at once by a press yet sees no finger, and down.png is followed by a
    // release yet still sees one.
    EXPECT_EQ(platform.shots, (std::vector<std::pair<std::string, int>>{
                                  {"first.png", 0}, {"up.png", 0}, {"down.png", 1}}));
}

TEST_F(RunnerTest, ALowMemoryWarningFreesTexturesOnlyAfterTheFrameThatDrawsThemIsShown) {
    MakeRect(MakeCanvas(), "tile", {100, 87})->AddComponent<Image>()->sprite = Sprite::Hexagon();
    // The listener captures this fixture but is registered with the application-wide event, so it
    // is removed below before the fixture goes away.
    int handler =
        Application::warnings().lowMemory.AddListener([this] { scene.ReleaseUnusedAssets(); });
    CheckingPlatform platform(&fonts);
    RunOptions options;
    options.frames = 4;
    options.fixedDelta = dt;
    options.afterFrame = [](long frame) {
        // Raised once and early, so that later frames have to draw the tile again after its
        // texture was freed.
        if (frame == 1) Application::RequestLowMemoryWarning();
        return true;
    };
    Runner::Run(platform, scene, options);
    Application::warnings().lowMemory.RemoveListener(handler);
    EXPECT_EQ(platform.deadTexturesDrawn, 0);
    EXPECT_GT(platform.texturesReleased, 0) << "the warning did free the cached textures";
    EXPECT_GT(scene.sprites().Count(), 0) << "drawn again after the release";
}

}  // namespace hh::test
