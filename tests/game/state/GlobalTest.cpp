#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Device.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextureStore.h"
#include "game/localization/NumberFormat.h"
#include "game/state/DeviceAdaptation.h"
#include "game/state/Global.h"
#include "game/state/IProfileListener.h"
#include "game/state/SecuredPrefs.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/MemoryStorage.h"

namespace hh::test {

namespace {
class Counters : public IProfileListener {
public:
    std::vector<std::string> calls;
    void UpdateScoreboard() override { calls.push_back("UpdateScoreboard"); }
    void UpdateScoreboardText() override { calls.push_back("UpdateScoreboardText"); }
    void UpdateTextUsername() override { calls.push_back("UpdateTextUsername"); }
    void UpdateSpinTexts() override { calls.push_back("UpdateSpinTexts"); }
    void UpdateDiaTexts() override { calls.push_back("UpdateDiaTexts"); }
    void UpdatePassTexts() override { calls.push_back("UpdatePassTexts"); }
    void UpdateHintTexts() override { calls.push_back("UpdateHintTexts"); }
};

class GlobalTest : public ::testing::Test {
protected:
    GlobalTest() {
        SecuredPrefs::Configure(&storage, "HxH-Honeycomb15", "hexhunt-salt-07");
        Global::Reset();
        Device::systemLanguage = "en";
        Device::totalMemoryMB = 4096;
        Device::SetQualityLevel(2);
        Screen::Set(1080, 1920);
    }
    ~GlobalTest() override {
        Global::SetListener(nullptr);
        SecuredPrefs::Configure(nullptr, {}, {});
        Global::Reset();
    }
    MemoryStorage storage;
};
}  // namespace

TEST_F(GlobalTest, ANewPlayerStartsWithTheDefaults) {
    EXPECT_EQ(Global::diamond(), 3500);
    EXPECT_EQ(Global::pass(), 3);
    EXPECT_EQ(Global::hint(), 5);
    EXPECT_EQ(Global::spin_remaining(), 1);
    EXPECT_EQ(Global::sound_enabled(), 1);
    EXPECT_EQ(Global::music_enabled(), 1);
    EXPECT_EQ(Global::score(), 0);
    EXPECT_EQ(Global::career_level_real_en(), 0);
    EXPECT_EQ(Global::career_level_real_tr(), 0);
    EXPECT_EQ(Global::is_tut_game_finished(), 0);
    EXPECT_EQ(Global::username(), "");
    EXPECT_EQ(Global::client_language(), "en");
}

TEST_F(GlobalTest, TheDefaultLanguageFollowsTheDeviceUntilOneIsChosen) {
    Device::systemLanguage = "tr";
    EXPECT_EQ(Global::client_language(), "tr");
    Global::setClient_language("en");
    EXPECT_EQ(Global::languageInEffect, "en") << "in effect at once";
    EXPECT_EQ(Global::client_language(), "en") << "the stored choice wins over the device";
}

TEST_F(GlobalTest, CounterWritesRefreshTheirTextsAndTheScoreReportsFirst) {
    Counters counters;
    Global::SetListener(&counters);
    Global::setDiamond(Global::diamond() - 150);
    Global::setPass(2);
    Global::setHint(4);
    Global::setSpin_remaining(0);
    Global::setScore(Global::score() + 1);
    Global::setUsername("OYUNCU");
    Global::setCareer_level_real_en(3);  // no refresh for these
    EXPECT_EQ(counters.calls,
              (std::vector<std::string>{"UpdateDiaTexts", "UpdatePassTexts", "UpdateHintTexts",
                                        "UpdateSpinTexts", "UpdateScoreboard",
                                        "UpdateScoreboardText", "UpdateTextUsername"}));
    EXPECT_EQ(Global::diamond(), 3350);
    EXPECT_EQ(Global::score(), 1);
    EXPECT_EQ(Global::career_level_real_en(), 3);
}

TEST_F(GlobalTest, StoredNumbersAreReadIntoTheirRangeWithALoggedError) {
    struct Case {
        const char* key;
        const char* stored;
        std::function<int64_t()> read;
        int64_t expected;
    };
    const Case cases[] = {
        {"careerRealEN", "2147483647", Global::career_level_real_en, 1500},
        {"careerRealTR", "-5", Global::career_level_real_tr, 0},
        {"tScore", "9223372036854775807", Global::score, 1'000'000'000},
        {"tScore", "-1", Global::score, 0},
        {"diamond", "-100", Global::diamond, 0},
        {"diamond", "99999999999", Global::diamond, 1'000'000'000},
        {"hint", "2147483647", Global::hint, 1'000'000'000},
        {"pass", "-2147483648", Global::pass, 0},
        {"spin", "-1", Global::spin_remaining, 0},
        {"sound", "7", Global::sound_enabled, 1},
        {"tutGame", "-3", Global::is_tut_game_finished, 0},
        // Forged rows that are no number, or beyond every number, are brought in the same way.
        {"textSize", "abc", Global::text_size, 100},
        {"textSize", "99999999999999999999999", Global::text_size, 150},
        {"textSize", "-99999999999999999999999", Global::text_size, 100},
        {"textSize", "125%", Global::text_size, 100},
        {"diamond", "", Global::diamond, 3500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        SecuredPrefs::SetString(c.key, c.stored);
        ErrorWatch errors;
        EXPECT_EQ(c.read(), c.expected);
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_NE(errors.messages[0].find(c.key), std::string::npos) << errors.messages[0];
        EXPECT_EQ(c.read(), c.expected) << "the profile now holds the usable value";
        EXPECT_EQ(errors.messages.size(), 1u);
    }
    ErrorWatch errors;
    SecuredPrefs::SetString("careerRealEN", "1500");  // every level solved is a valid counter
    EXPECT_EQ(Global::career_level_real_en(), 1500);
    SecuredPrefs::SetString("tScore", "9223372036854775807");
    Global::setScore(Global::score() + 1);  // the next level after a forged maximum saturates
    EXPECT_EQ(Global::score(), 1'000'000'000);
    EXPECT_EQ(errors.messages.size(), 1u) << "the forged value, once";
}

TEST_F(GlobalTest, TheInitialiserRunsItsStepsInOrderOnce) {
    std::vector<std::string> lines;
    int id = Log::AddListener([&](Log::Level, std::string_view tag, std::string_view m) {
        lines.push_back(std::string(tag) + ": " + std::string(m));
    });
    Device::totalMemoryMB = 1000;  // a low-memory phone
    std::pair<int, int> asked{};
    Device::setResolution = [&](int w, int h, bool) { asked = {w, h}; };
    Global::EnsureInitialized();
    Global::EnsureInitialized();
    Log::RemoveListener(id);
    Device::setResolution = nullptr;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "UtilScript: Device Memory: 1000");
    EXPECT_EQ(
        lines[1],
        "UtilScript: Low Memory Device Detected. New Resolution Setting. Width: 635, Height: 1129");
    EXPECT_EQ(lines[2], "UtilScript: Current Quality Level: 2, Setting to: 1");
    EXPECT_EQ(lines[3],
              "Global: Width: 635, Height: 1129, isOverYPhone: False, isLowMemoryDevice: True");
    EXPECT_EQ(asked, std::make_pair(635, 1129));
    EXPECT_EQ(Device::qualityLevel(), 1);
    EXPECT_EQ(Global::platform(), "android");
    EXPECT_EQ(Global::encodedEN().size(), 26u);
}

TEST_F(GlobalTest, TheFirstReadOfAnyDeviceFactRunsTheInitialiserAndKeepsTheRunsState) {
    const std::pair<const char*, std::function<void()>> firstReads[] = {
        {"defaultClientLanguage", [] { Global::defaultClientLanguage(); }},
        {"platform", [] { Global::platform(); }},
        {"screenWidth", [] { Global::screenWidth(); }},
        {"screenHeight", [] { Global::screenHeight(); }},
        {"isLowMemoryDevice", [] { Global::isLowMemoryDevice(); }},
        {"isTallScreen", [] { Global::isTallScreen(); }},
        {"encodedEN", [] { Global::encodedEN(); }},
        {"encodedTR", [] { Global::encodedTR(); }},
    };
    for (const auto& [name, read] : firstReads) {
        SCOPED_TRACE(name);
        Global::Reset();
        Device::systemLanguage = "tr";
        Screen::Set(1080, 2340);
        Global::totalPassedLevelForAd = 3;  // the run's state, written before any fact is read
        read();
        EXPECT_EQ(Global::defaultClientLanguage(), "tr");
        EXPECT_EQ(Global::platform(), "android");
        EXPECT_EQ(Global::screenWidth(), 1080);
        EXPECT_EQ(Global::screenHeight(), 2340);
        EXPECT_FALSE(Global::isLowMemoryDevice());
        EXPECT_TRUE(Global::isTallScreen());
        EXPECT_EQ(Global::encodedEN().size(), 26u);
        EXPECT_EQ(Global::encodedTR().size(), 32u);
        EXPECT_EQ(Global::totalPassedLevelForAd, 3)
            << "the initialiser leaves the run's state alone";
    }
    Device::systemLanguage = "en";
    Global::Reset();
}

TEST(UtilScriptTable, TurkishNumbersAreGroupedWithDots) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},          {7, "7"},
        {999, "999"},      {1000, "1.000"},
        {1500, "1.500"},   {1234567, "1.234.567"},
        {-3500, "-3.500"}, {INT64_MIN, "-9.223.372.036.854.775.808"}};
    const std::string inEffect = Global::languageInEffect;
    Global::languageInEffect = "tr";
    for (auto [n, text] : cases) EXPECT_EQ(NumberFormat::Grouped(n), text);
    Global::languageInEffect = inEffect;
}

TEST(UtilScriptTable, ShownNumbersAreGroupedAsTheLanguageInEffectGroupsThem) {
    struct Case {
        const char* language;
        int64_t n;
        const char* text;
    };
    const Case cases[] = {
        {"en", 0, "0"},        {"en", 999, "999"},      {"en", 1000, "1,000"},
        {"en", 9800, "9,800"}, {"en", -3500, "-3,500"}, {"en", 1234567, "1,234,567"},
        {"tr", 999, "999"},    {"tr", 3500, "3.500"},   {"tr", 1234567, "1.234.567"},
        {"", 1500, "1,500"}};
    const std::string inEffect = Global::languageInEffect;
    for (const Case& c : cases) {
        Global::languageInEffect = c.language;
        EXPECT_EQ(NumberFormat::Grouped(c.n), c.text) << c.language;
    }
    Global::languageInEffect = inEffect;
}

TEST(UtilScriptTable, LowMemoryAndTallScreenChecks) {
    for (auto [mb, low] : {std::pair{1256, true}, std::pair{1257, false}, std::pair{4096, false}}) {
        Device::totalMemoryMB = mb;
        EXPECT_EQ(DeviceAdaptation::IsLowMemoryDevice(), low) << mb;
    }
    for (auto [w, h, tall] : {std::tuple{1080, 2340, true}, std::tuple{1080, 2280, false},
                              std::tuple{1080, 1920, false}}) {
        Global::screenWidth() = w;
        Global::screenHeight() = h;
        EXPECT_EQ(DeviceAdaptation::IsTallScreen(), tall) << w << "x" << h;
    }
    Device::totalMemoryMB = 4096;
}

}  // namespace hh::test

namespace hh::test {

TEST_F(SceneTest, ClearRamDropsCachedTexturesAtTheNextFrameWhichMakesThemAgain) {
    GameObject* canvas = MakeCanvas();
    MakeRect(canvas, "tile", {100, 87})->AddComponent<Image>()->sprite = Sprite::Hexagon();
    Step();
    ASSERT_GT(scene.sprites().Count(), 0);
    int before = scene.textures().LiveCount();
    scene.textures().TakeReleased();
    DeviceAdaptation::ReleaseUnusedAssets();
    EXPECT_EQ(scene.textures().LiveCount(), before)
        << "the frame already built keeps what it draws";
    Step();
    EXPECT_FALSE(scene.textures().TakeReleased().empty()) << "freed at the start of the next frame";
    EXPECT_GT(scene.sprites().Count(), 0) << "and drawn again in it";
}

}  // namespace hh::test
