#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "../integration/HeadlessFixture.h"
#include "../integration/PngPixels.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace hh::test {

namespace {
// Adds a sprite-less image as the last child of the parent. Size is in canvas units, not pixels,
// and rotation in degrees. Call order matters: the probes count on later siblings being drawn over
// earlier ones. The pointer is only borrowed, as the game object holds the component.
Image* Plain(GameObject* parent, const std::string& name, Vec2 size, Color color, float rotation = 0) {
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
    Plain(canvas, "red", {400, 400}, Color::Hex(0xFF0000));                   // an upright opaque fill
    Plain(canvas, "blue", {120, 120}, Color::Hex(0x0000FF, 0.5f), 45);       // turned: drawn as triangles
    Plain(canvas, "green", {60, 60}, Color::Hex(0x00FF00, 0.5f));            // upright, see-through
    run.scene->Step(1.0f / 60);
    // The process id keeps test programs running side by side from overwriting each other's
    // picture.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("hexhunt_test_" + std::to_string(::getpid()) + "_renderer_blend.png")).string();
    ASSERT_TRUE(run.platform->SaveScreenshot(*run.scene, path));
    Pixels shot = Load(path);
    ASSERT_EQ(shot.w, 540);
    struct Probe {
        int x, y;
        int r, g, b;
    };
    // At 0.75 pixels a unit red reaches 150 pixels from the centre, the turned blue square about
    // 64 along its diagonal and green 22. So 120 left meets red alone, 50 left meets blue over
    // red, and the centre meets all three. Half blue over (255, 0, 0) gives about (128, 0, 127);
    // half green over that gives (64, 128, 64).
    const Probe probes[] = {
        {270 - 120, 480, 255, 0, 0},     // red only
        {270 - 50, 480, 128, 0, 127},    // half blue over red
        {270, 480, 64, 128, 64},         // half green over that
    };
    // Channels are unpacked from 0xRRGGBB in the low 24 bits. The tolerance of 3 takes up the
    // rounding of two half-transparent blends.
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
    // The white sheet is larger than the window, so a gap in the card above it shows as a bright
    // pixel.
    Plain(canvas, "white", {4000, 4000}, Color::Hex(0xFFFFFF));
    Image* card = Plain(canvas, "card", {656, 190}, Color::Hex(0xFFFFFF));
    card->sprite = Sprite::RoundedRect(32);
    auto* gradient = card->gameObject()->AddComponent<UIGradient>();
    gradient->top = Color::Hex(0xC8412F);
    gradient->bottom = Color::Hex(0xA82E22);
    std::string path = (std::filesystem::temp_directory_path() /
                        ("hexhunt_test_" + std::to_string(::getpid()) + "_renderer_seam.png")).string();
    for (float offset : {0.0f, 0.2f, 0.45f, 0.7f, 0.93f}) {
        // Position and size change together, so both edges land on new fractions of a pixel. An
        // offset of 0.45 moves the card 1.35 units, about 0.74 of a pixel.
        card->transform().setAnchoredPosition({offset * 3, offset * 3});
        card->transform().setSizeDelta({656 + offset, 190 + offset});
        run.scene->Step(1.0f / 60);
        ASSERT_TRUE(run.platform->SaveScreenshot(*run.scene, path));
        Pixels shot = Load(path);
        // Green tells card from backdrop: the gradient runs from 0x41 to 0x2E, far below 200,
        // while white has 255. A partly covered seam pixel passes unless its green rises above
        // 200.
        auto white = [&](int x, int y) { return (shot.At(x, y) >> 8 & 0xFF) > 200; };
        // The canvas fits the window's height: 1280 units are 700 pixels. Probed inside the
        // rounded corners' band.
        const float pixels = 700.0f / 1280;
        // 290 units are 158 pixels and 70 units are 38, inside the card's half size of about 179
        // by 52. The largest shift, 2.79 units, does not bring an edge into the probed lines.
        int cx = shot.w / 2, cy = shot.h / 2, halfW = int(290 * pixels), halfH = int(70 * pixels);
        for (int y = cy - halfH; y <= cy + halfH; ++y) EXPECT_FALSE(white(cx, y)) << "row " << y << " at " << offset;
        for (int x = cx - halfW; x <= cx + halfW; ++x) EXPECT_FALSE(white(x, cy)) << "column " << x << " at " << offset;
    }
    std::filesystem::remove(path);
}

}  // namespace hh::test
