/*
 * Runs the stored profile, the device start-up, number grouping and the release of textures
 * against a player and a device held in memory. The fixture puts an empty storage behind
 * SecuredPrefs and gives the device known facts; a test then writes through Profile or straight
 * through SecuredPrefs and reads back through Profile, so defaults, limits and logged errors show
 * in what comes back. The device facts are found out once per session and kept, so a test sets its
 * device up before the first read. The UtilScriptTable tests have no fixture and put back by hand
 * the language or memory size they change.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextureStore.h"
#include "game/content/LetterCode.h"
#include "game/localization/NumberFormat.h"
#include "game/state/DeviceAdaptation.h"
#include "game/state/DeviceFacts.h"
#include "game/state/IProfileListener.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "game/state/SecuredPrefs.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/MemoryStorage.h"

namespace hh::test {

namespace {
// Keeps the refresh calls in one list in the order they arrive, so a test can compare their order
// as well as their number.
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
        Device::facts().systemLanguage = "en";
        // Well above the low-memory limit of 1256 MB, and 1080 x 1920 is no tall screen, so a test
        // starts on an ordinary device unless it changes these.
        Device::facts().totalMemoryMB = 4096;
        Device::SetQualityLevel(2);
        Screen::Set(1080, 1920);
    }
    // A destructor's body runs before the members go, so SecuredPrefs drops its pointer while the
    // storage still exists.
    ~GlobalTest() override { SecuredPrefs::Configure(nullptr, {}, {}); }
    TestSession session;  // first: the test runs in it
    MemoryStorage storage;
};
}  // namespace

// Nothing is stored yet, so these values are the defaults behind the getters; the language comes
// from the device set in the fixture.
TEST_F(GlobalTest, ANewPlayerStartsWithTheDefaults) {
    EXPECT_EQ(Profile::diamond(), 3500);
    EXPECT_EQ(Profile::pass(), 3);
    EXPECT_EQ(Profile::hint(), 5);
    EXPECT_EQ(Profile::spin_remaining(), 1);
    EXPECT_EQ(Profile::sound_enabled(), 1);
    EXPECT_EQ(Profile::music_enabled(), 1);
    EXPECT_EQ(Profile::score(), 0);
    EXPECT_EQ(Profile::career_level_real_en(), 0);
    EXPECT_EQ(Profile::career_level_real_tr(), 0);
    EXPECT_EQ(Profile::is_tut_game_finished(), 0);
    EXPECT_EQ(Profile::username(), "");
    EXPECT_EQ(Profile::client_language(), "en");
}

TEST_F(GlobalTest, TheDefaultLanguageFollowsTheDeviceUntilOneIsChosen) {
    // Changed while nothing is stored, so "tr" can come from the device alone and not from a fixed
    // default of "en".
    Device::facts().systemLanguage = "tr";
    EXPECT_EQ(Profile::client_language(), "tr");
    Profile::setClient_language("en");
    EXPECT_EQ(RunCounters::Current().languageInEffect, "en") << "in effect at once";
    EXPECT_EQ(Profile::client_language(), "en") << "the stored choice wins over the device";
}

TEST_F(GlobalTest, CounterWritesRefreshTheirTextsAndTheScoreReportsFirst) {
    Counters counters;
    Profile::SetListener(&counters);
    // 3500 - 150 leaves 3350, checked below once the order of the calls has been compared.
    Profile::setDiamond(Profile::diamond() - 150);
    Profile::setPass(2);
    Profile::setHint(4);
    Profile::setSpin_remaining(0);
    Profile::setScore(Profile::score() + 1);
    Profile::setUsername("OYUNCU");
    Profile::setCareer_level_real_en(3);  // no refresh for these
    // Comparing the whole list makes a missing, extra or swapped call fail. Seven writes give
    // seven entries because the score gives two, the scoreboard before its text, and the career
    // level gives none.
    EXPECT_EQ(counters.calls,
              (std::vector<std::string>{"UpdateDiaTexts", "UpdatePassTexts", "UpdateHintTexts",
                                        "UpdateSpinTexts", "UpdateScoreboard",
                                        "UpdateScoreboardText", "UpdateTextUsername"}));
    EXPECT_EQ(Profile::diamond(), 3350);
    EXPECT_EQ(Profile::score(), 1);
    EXPECT_EQ(Profile::career_level_real_en(), 3);
}

TEST_F(GlobalTest, StoredNumbersAreReadIntoTheirRangeWithALoggedError) {
    struct Case {
        const char* key;
        const char* stored;
        // One signature for the getters in the table: the integer a getter returns is converted to
        // int64_t, wide enough for the limits compared here.
        std::function<int64_t()> read;
        int64_t expected;
    };
    // A number outside its range goes to the nearer end: "-5" reads as 0 and a sound switch of "7"
    // as 1. Digits too many for an integer still count by their sign, so the long textSize rows
    // give 150 and 100. Empty text gives the default, 3500 for diamond, and "125%" gives 100 and
    // not 125, so a number with anything after it is not read in part.
    const Case cases[] = {
        {"careerRealEN", "2147483647", Profile::career_level_real_en, 1500},
        {"careerRealTR", "-5", Profile::career_level_real_tr, 0},
        {"tScore", "9223372036854775807", Profile::score, 1'000'000'000},
        {"tScore", "-1", Profile::score, 0},
        {"diamond", "-100", Profile::diamond, 0},
        {"diamond", "99999999999", Profile::diamond, 1'000'000'000},
        {"hint", "2147483647", Profile::hint, 1'000'000'000},
        {"pass", "-2147483648", Profile::pass, 0},
        {"spin", "-1", Profile::spin_remaining, 0},
        {"sound", "7", Profile::sound_enabled, 1},
        {"tutGame", "-3", Profile::is_tut_game_finished, 0},
        // Forged rows that are no number, or beyond every number, are brought in the same way.
        {"textSize", "abc", Profile::text_size, 100},
        {"textSize", "99999999999999999999999", Profile::text_size, 150},
        {"textSize", "-99999999999999999999999", Profile::text_size, 100},
        {"textSize", "125%", Profile::text_size, 100},
        {"diamond", "", Profile::diamond, 3500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        // Written below Profile, so the setters get no chance to correct the text before it is
        // stored.
        SecuredPrefs::SetString(c.key, c.stored);
        // Made anew after the write, so the count covers the reads of this one case.
        ErrorWatch errors;
        EXPECT_EQ(c.read(), c.expected);
        // Must stop the test on failure, as the next line takes messages[0], which does not exist
        // in an empty list.
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_NE(errors.messages[0].find(c.key), std::string::npos) << errors.messages[0];
        // The second read gives the same value and the error count stays at one, which shows that
        // the corrected value replaced the stored one.
        EXPECT_EQ(c.read(), c.expected) << "the profile now holds the usable value";
        EXPECT_EQ(errors.messages.size(), 1u);
    }
    ErrorWatch errors;
    // The top of the range belongs to it: 1500 reads as 1500 and adds nothing to the error count
    // checked at the end.
    SecuredPrefs::SetString("careerRealEN", "1500");  // every level solved is a valid counter
    EXPECT_EQ(Profile::career_level_real_en(), 1500);
    SecuredPrefs::SetString("tScore", "9223372036854775807");
    // The read gives 1'000'000'000 and logs the one error, so adding 1 cannot overflow 64 bits.
    // The sum 1'000'000'001 is then cut back by the setter without a log line; had it been stored
    // as it is, the next read would log a second error.
    Profile::setScore(Profile::score() + 1);  // the next level after a forged maximum saturates
    EXPECT_EQ(Profile::score(), 1'000'000'000);
    EXPECT_EQ(errors.messages.size(), 1u) << "the forged value, once";
}

TEST_F(GlobalTest, TheInitialiserRunsItsStepsInOrderOnce) {
    std::vector<std::string> lines;
    // The listener writes into a local list by reference, so it has to be removed before this test
    // returns.
    int id = Log::AddListener([&](Log::Level, std::string_view tag, std::string_view m) {
        lines.push_back(std::string(tag) + ": " + std::string(m));
    });
    // Has to be set before EnsureInitialized, which looks at the memory once; 1000 is under the
    // limit of 1256.
    Device::facts().totalMemoryMB = 1000;  // a low-memory phone
    std::pair<int, int> asked{};
    // Stands in for the platform call and notes the size asked for; it is cleared below because it
    // refers to a local.
    Device::facts().setResolution = [&](int w, int h, bool) { asked = {w, h}; };
    DeviceFacts::EnsureInitialized();
    // The second call must do nothing: a repeated run would leave more than the four lines
    // expected below.
    DeviceFacts::EnsureInitialized();
    Log::RemoveListener(id);
    Device::facts().setResolution = nullptr;
    // The checks below index up to lines[3], so a shorter list has to end the test here.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "UtilScript: Device Memory: 1000");
    EXPECT_EQ(
        lines[1],
        "UtilScript: Low Memory Device Detected. New Resolution Setting. Width: 635, Height: 1129");
    EXPECT_EQ(lines[2], "UtilScript: Current Quality Level: 2, Setting to: 1");
    // The last line already carries the reduced size, so the resolution is lowered before the
    // facts are reported. Both sides shrink by the same factor: 635 / 1080 and 1129 / 1920 are
    // both about 0.588.
    EXPECT_EQ(lines[3],
              "Global: Width: 635, Height: 1129, isOverYPhone: False, isLowMemoryDevice: True");
    EXPECT_EQ(asked, std::make_pair(635, 1129));
    EXPECT_EQ(Device::qualityLevel(), 1);
    EXPECT_EQ(DeviceFacts::platform(), "android");
    EXPECT_EQ(LetterCode::encodedEN().size(), 26u);
}

TEST_F(GlobalTest, TheFirstReadOfAnyDeviceFactRunsTheInitialiserAndKeepsTheRunsState) {
    // One entry per accessor, since any of them may be the first one called and has to start the
    // initialiser by itself.
    const std::pair<const char*, std::function<void()>> firstReads[] = {
        {"defaultClientLanguage", [] { DeviceFacts::defaultClientLanguage(); }},
        {"platform", [] { DeviceFacts::platform(); }},
        {"screenWidth", [] { DeviceFacts::screenWidth(); }},
        {"screenHeight", [] { DeviceFacts::screenHeight(); }},
        {"isLowMemoryDevice", [] { DeviceFacts::isLowMemoryDevice(); }},
        {"isTallScreen", [] { DeviceFacts::isTallScreen(); }},
        {"encodedEN", [] { LetterCode::encodedEN(); }},
        {"encodedTR", [] { LetterCode::encodedTR(); }},
    };
    for (const auto& [name, read] : firstReads) {
        SCOPED_TRACE(name);
        // A new session for each round; with a shared one the first accessor would do the work and
        // the others would prove nothing.
        Session fresh;  // nothing found out yet
        Device::facts().systemLanguage = "tr";
        Screen::Set(1080, 2340);
        RunCounters::Current().totalPassedLevelForAd =
            3;  // the run's state, written before any fact is read
        // The one read under test. The checks after it expect the complete set of facts, whichever
        // accessor came first.
        read();
        EXPECT_EQ(DeviceFacts::defaultClientLanguage(), "tr");
        EXPECT_EQ(DeviceFacts::platform(), "android");
        EXPECT_EQ(DeviceFacts::screenWidth(), 1080);
        EXPECT_EQ(DeviceFacts::screenHeight(), 2340);
        EXPECT_FALSE(DeviceFacts::isLowMemoryDevice());
        EXPECT_TRUE(DeviceFacts::isTallScreen());
        EXPECT_EQ(LetterCode::encodedEN().size(), 26u);
        EXPECT_EQ(LetterCode::encodedTR().size(), 32u);
        EXPECT_EQ(RunCounters::Current().totalPassedLevelForAd, 3)
            << "the initialiser leaves the run's state alone";
    }
    Device::facts().systemLanguage = "en";
}

TEST(UtilScriptTable, TurkishNumbersAreGroupedWithDots) {
    // INT64_MIN is here because its positive counterpart does not fit in int64_t, so grouping
    // cannot simply negate the number first. A dot appears from four digits on: 999 stays whole
    // and 1000 becomes "1.000".
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},          {7, "7"},
        {999, "999"},      {1000, "1.000"},
        {1500, "1.500"},   {1234567, "1.234.567"},
        {-3500, "-3.500"}, {INT64_MIN, "-9.223.372.036.854.775.808"}};
    // The language in effect is shared state, so it is saved here and put back for the tests that
    // follow.
    const std::string inEffect = RunCounters::Current().languageInEffect;
    RunCounters::Current().languageInEffect = "tr";
    for (auto [n, text] : cases) EXPECT_EQ(NumberFormat::Grouped(n), text);
    RunCounters::Current().languageInEffect = inEffect;
}

TEST(UtilScriptTable, ShownNumbersAreGroupedAsTheLanguageInEffectGroupsThem) {
    struct Case {
        const char* language;
        int64_t n;
        const char* text;
    };
    // The last row has no language set and groups with commas as English does: 1500 gives "1,500".
    const Case cases[] = {
        {"en", 0, "0"},        {"en", 999, "999"},      {"en", 1000, "1,000"},
        {"en", 9800, "9,800"}, {"en", -3500, "-3,500"}, {"en", 1234567, "1,234,567"},
        {"tr", 999, "999"},    {"tr", 3500, "3.500"},   {"tr", 1234567, "1.234.567"},
        {"", 1500, "1,500"}};
    const std::string inEffect = RunCounters::Current().languageInEffect;
    for (const Case& c : cases) {
        RunCounters::Current().languageInEffect = c.language;
        EXPECT_EQ(NumberFormat::Grouped(c.n), c.text) << c.language;
    }
    RunCounters::Current().languageInEffect = inEffect;
}

TEST(UtilScriptTable, LowMemoryAndTallScreenChecks) {
    // The limit itself counts as low: 1256 MB is low memory and 1257 MB is not.
    for (auto [mb, low] : {std::pair{1256, true}, std::pair{1257, false}, std::pair{4096, false}}) {
        Device::facts().totalMemoryMB = mb;
        EXPECT_EQ(DeviceAdaptation::IsLowMemoryDevice(), low) << mb;
    }
    // Height against width decides: 2340 / 1080 is about 2.17 and tall, 2280 / 1080 about 2.11 and
    // not, so the limit lies between these two.
    for (auto [w, h, tall] : {std::tuple{1080, 2340, true}, std::tuple{1080, 2280, false},
                              std::tuple{1080, 1920, false}}) {
        // The accessor returns a reference. If this call starts the initialiser, that is over
        // before the assignment, so the size written here stands.
        DeviceFacts::screenWidth() = w;
        DeviceFacts::screenHeight() = h;
        EXPECT_EQ(DeviceAdaptation::IsTallScreen(), tall) << w << "x" << h;
    }
    Device::facts().totalMemoryMB = 4096;
}

}  // namespace hh::test

namespace hh::test {

TEST_F(SceneTest, ClearRamDropsCachedTexturesAtTheNextFrameWhichMakesThemAgain) {
    GameObject* canvas = MakeCanvas();
    MakeRect(canvas, "tile", {100, 87})->AddComponent<Image>()->sprite = Sprite::Hexagon();
    Step();
    ASSERT_GT(scene.sprites().Count(), 0);
    int before = scene.textures().LiveCount();
    // Empties the list of released textures, so what is found in it after the next frame was
    // released by this request.
    scene.textures().TakeReleased();
    // The request takes effect with the next frame; until then the live count has to stay the
    // same.
    DeviceAdaptation::ReleaseUnusedAssets();
    EXPECT_EQ(scene.textures().LiveCount(), before)
        << "the frame already built keeps what it draws";
    Step();
    EXPECT_FALSE(scene.textures().TakeReleased().empty()) << "freed at the start of the next frame";
    EXPECT_GT(scene.sprites().Count(), 0) << "and drawn again in it";
}

}  // namespace hh::test
