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
    std::string path = (std::filesystem::temp_directory_path() /
                        ("hexhunt_test_" + std::to_string(::getpid()) + "_renderer_blend.png")).string();
    ASSERT_TRUE(run.platform->SaveScreenshot(*run.scene, path));
    Pixels shot = Load(path);
    ASSERT_EQ(shot.w, 540);
    struct Probe {
        int x, y;
        int r, g, b;
    };
    const Probe probes[] = {
        {270 - 120, 480, 255, 0, 0},     // red only
        {270 - 50, 480, 128, 0, 127},    // half blue over red
        {270, 480, 64, 128, 64},         // half green over that
    };
    for (const Probe& p : probes) {
        uint32_t px = shot.At(p.x, p.y);
        EXPECT_NEAR(int(px >> 16 & 0xFF), p.r, 3) << p.x;
        EXPECT_NEAR(int(px >> 8 & 0xFF), p.g, 3) << p.x;
        EXPECT_NEAR(int(px & 0xFF), p.b, 3) << p.x;
    }
    std::filesystem::remove(path);
}

}  // namespace hh::test
