#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"
#include "game/state/DeviceFacts.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "scene/GameScene.h"
#include "tests/game/support/FreshProfile.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/PngPixels.h"

namespace hh::test {

namespace {
std::string TempPng(const std::string& name) {
    // Named per process: two test runs on one machine must not read each other's pictures.
    return (std::filesystem::temp_directory_path() /
            ("hexhunt_test_" + std::to_string(::getpid()) + "_" + name + ".png"))
        .string();
}

/// Mean absolute channel difference between a small image and a big one sampled at its scale.
double LayoutDifference(const Pixels& small, const Pixels& big) {
    double sum = 0;
    int n = 0;
    float k = float(big.w) / float(small.w);
    for (int y = 4; y < small.h - 4; y += 3)
        for (int x = 4; x < small.w - 4; x += 3) {
            uint32_t a = small.At(x, y), b = big.At(int((x + 0.5f) * k), int((y + 0.5f) * k));
            for (int shift : {0, 8, 16})
                sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
            n += 3;
        }
    return sum / n;
}

uint64_t HashDrawList(const DrawList& d) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        h = (h ^ bits) * 1099511628211ull;
    };
    for (const Vertex& v : d.vertices) {
        mix(v.position.x);
        mix(v.position.y);
        mix(v.color.a);
    }
    return h;
}
}  // namespace

TEST(MainMenuLook, LooksTheSameAtTwoWindowSizesOnlyScaled) {
    std::string smallPath = TempPng("small"), bigPath = TempPng("big");
    FreshProfile profile;
    Profile::setIs_tut_game_finished(1);  // the menu in front
    for (auto [w, h, path] : {std::tuple{540, 960, smallPath}, std::tuple{1080, 1920, bigPath}}) {
        DeviceFacts::FindOutAgain();  // the window size changed
        Headless run(w, h);
        GameScene::Build(*run.scene);
        run.Run(30);
        ASSERT_TRUE(run.platform->SaveScreenshot(*run.scene, path));
    }
    Pixels small = Load(smallPath), big = Load(bigPath);
    ASSERT_EQ(small.w, 540);
    ASSERT_EQ(big.w, 1080);
    // Same layout, only scaled: sampled pixels agree up to anti-aliasing.
    EXPECT_LT(LayoutDifference(small, big), 6.0);
    // And it is not blank: the background gradient runs from cream to honey.
    uint32_t top = small.At(5, small.h / 3), bottom = small.At(5, small.h - 5);
    EXPECT_GT((top >> 8) & 0xFF, (bottom >> 8) & 0xFF);
}

TEST(MainMenuLook, TheFontHasEveryTurkishLetter) {
    Headless h;
    auto* fonts = h.platform->Fonts();
    ASSERT_NE(fonts, nullptr);
    for (const char* letter : {"Ç", "ç", "Ğ", "ğ", "İ", "ı", "Ö", "ö", "Ş", "ş", "Ü", "ü"}) {
        int w = 0, hh = 0;
        std::vector<uint32_t> px;
        ASSERT_TRUE(fonts->Rasterize(FontWeight::Bold, 40, letter, w, hh, px)) << letter;
        int inked = 0;
        for (uint32_t p : px) inked += (p & 0xFF) > 128;
        EXPECT_GT(inked, 20) << letter << " rendered no ink (a missing glyph box has little)";
    }
    EXPECT_GT(fonts->Measure(FontWeight::Heavy, 40, "Çığ İğne Öykü Şeker Üzüm ıİ"), 300);
}

TEST(MainMenuLook, AReplayOfTheSameTapsGivesTheSameFrames) {
    uint64_t hashes[2];
    for (uint64_t& hash : hashes) {
        FreshProfile profile;
        Profile::setIs_tut_game_finished(1);
        DeviceFacts::FindOutAgain();  // the window size changed
        Headless h;
        GameScene::Build(*h.scene);
        std::string error;
        // The settings button at the top right, then its back button at the top left.
        auto script =
            ReplayScript::Parse("wait 5\ntap 644 64\nwait 40\ntap 76 64\nwait 10\n", error);
        ASSERT_TRUE(script) << error;
        h.Run(90, &*script);
        EXPECT_TRUE(h.scene->Find("Game/Screens/MainMenu")->activeInHierarchy());
        EXPECT_FALSE(h.scene->Find("Game/Screens/Settings")->activeInHierarchy())
            << "back from the settings";
        hash = HashDrawList(h.scene->drawList());
    }
    EXPECT_EQ(hashes[0], hashes[1]) << "the same input gives the same frames";
}

}  // namespace hh::test
