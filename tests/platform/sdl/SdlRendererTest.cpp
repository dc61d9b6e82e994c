#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/economy/WheelSector.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/PngPixels.h"

namespace hh::test {

namespace {
Image* Plain(GameObject* parent, const std::string& name, Vec2 size, Color color,
             float rotation = 0) {
    GameObject* g = parent->AddChild(name);
    g->transform().setSizeDelta(size);
    g->transform().setLocalRotation(rotation);
    auto* image = g->AddComponent<Image>();
    image->color = color;
    return image;
}
}  // namespace

TEST(SdlRenderer, OpaqueFillsCoverAndWhatComesAfterThemStillBlends) {
    Headless run(540, 960);  // the canvas' reference width is 720: 3 units are 2.25 pixels
    auto root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* canvas = run.scene->Add(std::move(root));
    Plain(canvas, "red", {400, 400}, Color::Hex(0xFF0000));  // an upright opaque fill
    Plain(canvas, "blue", {120, 120}, Color::Hex(0x0000FF, 0.5f),
          45);                                                     // turned: drawn as triangles
    Plain(canvas, "green", {60, 60}, Color::Hex(0x00FF00, 0.5f));  // upright, see-through
    run.scene->Step(1.0f / 60);
    std::string path = (std::filesystem::temp_directory_path() /
                        ("hexhunt_test_" + std::to_string(::getpid()) + "_renderer_blend.png"))
                           .string();
    ASSERT_TRUE(run.platform->SaveScreenshot(*run.scene, path));
    Pixels shot = Load(path);
    ASSERT_EQ(shot.w, 540);
    struct Probe {
        int x, y;
        int r, g, b;
    };
    const Probe probes[] = {
        {270 - 120, 480, 255, 0, 0},   // red only
        {270 - 50, 480, 128, 0, 127},  // half blue over red
        {270, 480, 64, 128, 64},       // half green over that
    };
    for (const Probe& p : probes) {
        uint32_t px = shot.At(p.x, p.y);
        EXPECT_NEAR(int(px >> 16 & 0xFF), p.r, 3) << p.x;
        EXPECT_NEAR(int(px >> 8 & 0xFF), p.g, 3) << p.x;
        EXPECT_NEAR(int(px & 0xFF), p.b, 3) << p.x;
    }
    std::filesystem::remove(path);
}

TEST(SdlRenderer, ARoundedGradientCardHasNoSeamBetweenItsSlicesAtAnyOffset) {
    // Its middle is filled in bands and its edges drawn as geometry: both must meet on
    // the same pixel rows and columns wherever the card falls between pixels.
    Headless run(1200, 700);
    auto root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* canvas = run.scene->Add(std::move(root));
    Plain(canvas, "white", {4000, 4000}, Color::Hex(0xFFFFFF));
    Image* card = Plain(canvas, "card", {656, 190}, Color::Hex(0xFFFFFF));
    card->sprite = Sprite::RoundedRect(32);
    auto* gradient = card->gameObject()->AddComponent<UIGradient>();
    gradient->top = Color::Hex(0xC8412F);
    gradient->bottom = Color::Hex(0xA82E22);
    std::string path = (std::filesystem::temp_directory_path() /
                        ("hexhunt_test_" + std::to_string(::getpid()) + "_renderer_seam.png"))
                           .string();
    for (float offset : {0.0f, 0.2f, 0.45f, 0.7f, 0.93f}) {
        card->transform().setAnchoredPosition({offset * 3, offset * 3});
        card->transform().setSizeDelta({656 + offset, 190 + offset});
        run.scene->Step(1.0f / 60);
        ASSERT_TRUE(run.platform->SaveScreenshot(*run.scene, path));
        Pixels shot = Load(path);
        auto white = [&](int x, int y) { return (shot.At(x, y) >> 8 & 0xFF) > 200; };
        // The canvas fits the window's height: 1280 units are 700 pixels. Probed inside the
        // rounded corners' band.
        const float pixels = 700.0f / 1280;
        int cx = shot.w / 2, cy = shot.h / 2, halfW = int(290 * pixels), halfH = int(70 * pixels);
        for (int y = cy - halfH; y <= cy + halfH; ++y)
            EXPECT_FALSE(white(cx, y)) << "row " << y << " at " << offset;
        for (int x = cx - halfW; x <= cx + halfW; ++x)
            EXPECT_FALSE(white(x, cy)) << "column " << x << " at " << offset;
    }
    std::filesystem::remove(path);
}

}  // namespace hh::test

namespace hh::test {

TEST(SdlRenderer, APictureTurnedByQuarterTurnsIsDrawnTurned) {
    for (float turn : {90.0f, 180.0f, 270.0f, -180.0f}) {
        SCOPED_TRACE(turn);
        Headless run(540, 960);
        auto root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        GameObject* canvas = run.scene->Add(std::move(root));
        Plain(canvas, "bar", {400, 80}, Color::Hex(0xFF0000), turn);  // 300 x 60 pixels, turned
        run.scene->Step(1.0f / 60);
        std::string path = (std::filesystem::temp_directory_path() /
                            ("hexhunt_test_" + std::to_string(::getpid()) + "_renderer_turned.png"))
                               .string();
        ASSERT_TRUE(run.platform->SaveScreenshot(*run.scene, path));
        Pixels shot = Load(path);
        bool upright = int(turn) % 180 == 0;
        // Inside the bar along its length, and outside it across.
        int alongX = upright ? 270 + 120 : 270, alongY = upright ? 480 : 480 + 120;
        int outX = upright ? 270 : 270 + 120, outY = upright ? 480 + 60 : 480;
        EXPECT_EQ(shot.At(alongX, alongY) & 0xFFFFFF, 0xFF0000u);
        EXPECT_NE(shot.At(outX, outY) & 0xFFFFFF, 0xFF0000u);
        std::filesystem::remove(path);
    }
}

}  // namespace hh::test

namespace hh::test {

TEST(SdlRenderer, AWheelSectorIsDrawnWholeAtEveryEighthOfATurn) {
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        Headless run(540, 960);
        auto root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        GameObject* canvas = run.scene->Add(std::move(root));
        GameObject* g = canvas->AddChild("sector");
        g->transform().setSizeDelta({576, 576});
        g->transform().setLocalRotation(45.0f * float(k));
        auto* slice = g->AddComponent<WheelSector>();
        slice->radius = 290;
        slice->degrees = 45;
        slice->color = Color::Hex(0xFF0000);
        run.scene->Step(1.0f / 60);
        std::string path = (std::filesystem::temp_directory_path() /
                            ("hexhunt_test_" + std::to_string(::getpid()) + "_renderer_sector.png"))
                               .string();
        ASSERT_TRUE(run.platform->SaveScreenshot(*run.scene, path));
        Pixels shot = Load(path);
        // Both halves of the slice, 150 units out (0.75 pixels a unit), 12 degrees either side of
        // its middle.
        for (float side : {-12.0f, 12.0f}) {
            float a = (45.0f * float(k) + side) * 3.14159265f / 180;
            int x = int(std::lround(270 - std::sin(a) * 150 * 0.75f)),
                y = int(std::lround(480 - std::cos(a) * 150 * 0.75f));
            EXPECT_EQ(shot.At(x, y) & 0xFFFFFF, 0xFF0000u) << side;
        }
        std::filesystem::remove(path);
    }
}

}  // namespace hh::test

namespace hh::test {

// Once uploaded, a texture's pixels live in SDL's texture only: the store lets its copy go,
// and later frames still draw the texture from SDL's.
TEST(SdlRenderer, AnUploadedTextureIsHeldOnceAndStillDrawnLater) {
    Headless run(540, 960);
    auto root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* canvas = run.scene->Add(std::move(root));
    Image* card = Plain(canvas, "card", {400, 200}, Color::Hex(0xFF0000));
    card->sprite = Sprite::RoundedRect(32);
    std::string path = (std::filesystem::temp_directory_path() /
                        ("hexhunt_test_" + std::to_string(::getpid()) + "_renderer_held.png"))
                           .string();
    for (float x : {0.0f, 60.0f}) {
        card->transform().setAnchoredPosition({x, 0});
        run.scene->Step(1.0f / 60);
        ASSERT_TRUE(run.platform->SaveScreenshot(*run.scene, path));
        int textured = 0;
        for (const DrawCommand& cmd : run.scene->drawList().commands) {
            if (!cmd.texture) continue;
            ++textured;
            const TextureData* data = run.scene->textures().Get(cmd.texture);
            ASSERT_NE(data, nullptr);
            EXPECT_TRUE(data->pixels.empty()) << "texture " << cmd.texture << " is held twice";
        }
        EXPECT_GT(textured, 0);
        Pixels shot = Load(path);
        // The card's middle, 270 + x * 0.75 across (a canvas unit is 0.75 pixels here).
        EXPECT_EQ(shot.At(270 + int(x * 0.75f), 480) & 0xFFFFFF, 0xFF0000u) << x;
    }
    std::filesystem::remove(path);
}

}  // namespace hh::test

namespace hh::test {

namespace {
/// A black bar upright on white, drawn by a window of `window` pixels that may have been asked
/// for a lower resolution; what the screenshot shows along its middle row.
struct BarRow {
    Vec2 window, drawn;
    int shotWidth = 0, shotHeight = 0;
    int left = -1, right = -1;  // the bar's first and last pixel darker than white
    int greys = 0;              // pixels neither white nor black on the row
};

BarRow ShootABar(Vec2 window, Vec2 lowered) {
    Headless run(int(window.x), int(window.y));
    if (lowered.x > 0) Device::facts().setResolution(int(lowered.x), int(lowered.y), true);
    run.scene->SetScreenSize(run.platform->ScreenSize());
    auto root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* canvas = run.scene->Add(std::move(root));
    Plain(canvas, "white", {8000, 8000}, Color::Hex(0xFFFFFF));
    Image* bar = Plain(canvas, "bar", {300, 8000}, Color::Hex(0x000000));
    bar->transform().setAnchoredPosition({37, 0});
    run.scene->Step(1.0f / 60);
    std::string path = (std::filesystem::temp_directory_path() /
                        ("hexhunt_test_" + std::to_string(::getpid()) + "_renderer_lowered.png"))
                           .string();
    BarRow row;
    row.window = run.platform->WindowSize();
    row.drawn = run.platform->ScreenSize();
    if (!run.platform->SaveScreenshot(*run.scene, path)) return row;
    Pixels shot = Load(path);
    std::filesystem::remove(path);
    row.shotWidth = shot.w;
    row.shotHeight = shot.h;
    for (int x = 0; x < shot.w; ++x) {
        int green = int(shot.At(x, shot.h / 2) >> 8 & 0xFF);
        if (green < 250 && row.left < 0) row.left = x;
        if (green < 250) row.right = x;
        if (green > 5 && green < 250) ++row.greys;
    }
    return row;
}
}  // namespace

TEST(SdlRenderer, ALoweredResolutionIsDrawnSmallAndScaledUpToTheWholeWindow) {
    struct Case {
        Vec2 window, lowered;
    };
    const Case cases[] = {{{540, 960}, {317, 564}}, {{1200, 700}, {705, 411}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.window.x)) + "x" + std::to_string(int(c.window.y)));
        BarRow full = ShootABar(c.window, {});
        BarRow low = ShootABar(c.window, c.lowered);
        EXPECT_EQ(low.window, c.window) << "the window keeps its size";
        EXPECT_EQ(low.drawn, c.lowered) << "the scene is drawn at the lower resolution";
        EXPECT_EQ(low.shotWidth, int(c.window.x)) << "a screenshot has the window's size";
        EXPECT_EQ(low.shotHeight, int(c.window.y));
        // Scaled up, the bar stands where it stands at full resolution, with soft edges that a
        // bar drawn at the window's own pixels does not have.
        ASSERT_GT(full.left, 0);
        EXPECT_NEAR(low.left, full.left, 2);
        EXPECT_NEAR(low.right, full.right, 2);
        EXPECT_EQ(full.greys, 0);
        EXPECT_GE(low.greys, 2);
    }
}

}  // namespace hh::test
