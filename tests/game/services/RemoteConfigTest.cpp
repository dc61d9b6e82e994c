/*
 * Runs the remote configuration together with the cross-promotion it feeds, on a temporary folder
 * and a fresh profile. Values come in by three routes: an answer passed to ApplyRemote, a file
 * kept from an earlier start, and the built-in text that is used about eight seconds after the
 * start if nothing else came. The results are read from RunCounters for the schedule and from the
 * CrossPromotion component for the videos. Log lines are part of the contract too: a listener
 * counts the use of the built-in list, and ErrorWatch collects the one error a refused answer
 * gives.
 */
#include <fstream>

#include "game/services/CrossPromotion.h"
#include "game/services/RemoteConfig.h"
#include "game/services/RemoteSettings.h"
#include "game/state/RunCounters.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"
#include "tests/support/TempFolder.h"

namespace hh::test {

namespace {

// The mark in "beta!" is there on purpose: setting up the cross-promotion strips it, which shows
// that Setup has run on the list.
const std::string threeVideos =
    R"({"vids": {"urls": ["https://v.test/a.mp4", "https://v.test/b.mp4", "https://v.test/c.mp4"],
                 "ids": {"and": ["alpha", "beta!", "gamma"], "ios": ["x"]}}})";
// One pair with the id "house", so a test can tell at once whether the built-in list or the one
// with three videos is in place.
const std::string builtIn =
    R"({"vids": {"urls": ["https://v.test/house.mp4"], "ids": {"and": ["house"]}}})";

/// A scene with the remote configuration on a data folder of its own and the
/// cross-promotion it hands its lists to (which has no way to download here).
class RemoteConfigTest : public SceneTest {
protected:
    FreshProfile profile;
    TempFolder folder{"hexhunt_remote"};
    RemoteConfig* remote = nullptr;
    CrossPromotion* promote = nullptr;
    int fallbacks = 0;  // "HardCodeDelayed" lines

    RemoteConfigTest() {
        // The comparison adds 1 for a matching line and 0 for other lines. The callback holds this
        // fixture's address, so the destructor has to remove it before the counter goes away.
        listener_ = Log::AddListener([this](Log::Level, std::string_view, std::string_view m) {
            fallbacks += m == "HardCodeDelayed";
        });
    }
    ~RemoteConfigTest() override { Log::RemoveListener(listener_); }
    // Kept apart from the constructor so that a test can first write a kept file into the folder.
    // It may be called again in one test; remote and promote then point to the new components.
    void Build() {
        auto root = GameObject::Create("Remote");
        remote = root->AddComponent<RemoteConfig>();
        // The fields are filled in before the object joins the scene, so the first step already
        // sees the test's folder, the cleared address and the built-in text.
        remote->folder = folder.path.string();
        remote->url.clear();
        remote->crossPromoteHardCode = builtIn;
        remote->crossPromote = promote = root->AddComponent<CrossPromotion>();
        scene.Add(std::move(root));
    }
    // Adding 0.5 rounds to the nearest step, as the division may land just below a whole number
    // and the cast would then drop a step. With a dt of 1/60, 7.9 seconds would be 474 steps.
    void Seconds(float s) { Step(int(s / dt + 0.5f)); }

private:
    int listener_ = 0;
};

}  // namespace

TEST_F(RemoteConfigTest, AGoodAnswerAppliesBothValuesAndThreeUrlsMakeThreePairs) {
    Build();
    // The schedule is given as JSON inside a string and the video list as a plain object; both
    // forms are accepted for a value.
    std::string text =
        R"({"rcInterstitialCareerLevelRaw": "{\"0\": 3, \"50\": 4}", "rcCrossPromote": )" +
        threeVideos + "}";
    ASSERT_TRUE(remote->ApplyRemote(text, "test"));
    EXPECT_EQ(RunCounters::Current().adCareerLevels, (std::vector<int>{0, 50}));
    EXPECT_EQ(RunCounters::Current().adCareerPerLevels, (std::vector<int>{3, 4}));
    EXPECT_EQ(promote->vidUrls.size(), 3u);
    EXPECT_EQ(promote->vidIds,
              (std::vector<std::string>{"alpha", "beta", "gamma"}));  // its Setup took the mark off
    EXPECT_TRUE(promote->hasSetup);
    EXPECT_TRUE(remote->hasSet);
    EXPECT_NE(RunCounters::Current().rcCrossPromote.find("gamma"), std::string::npos);
}

TEST_F(RemoteConfigTest, AMalformedAnswerChangesNothingAndSaysWhy) {
    Build();
    // A good answer comes first, with a spacing of 5 and the id "house", so that the loop has
    // known values to find untouched after each refusal.
    ASSERT_TRUE(remote->ApplyRemote(
        R"({"rcInterstitialCareerLevelRaw": {"0": 5}, "rcCrossPromote": )" + builtIn + "}",
        "first"));
    // An answer applies as a whole or not at all. The case with the spacing "x" also carries three
    // good videos, and they must not get through either. In the case with two addresses and one id
    // the reason names index 1, since the second address has no partner.
    struct Case {
        std::string text, reason;
    } cases[] = {
        {"", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"rcCrossPromote": 7})", "rcCrossPromote is neither a text nor an object"},
        {R"({"rcInterstitialCareerLevelRaw": {"ten": 2}})", "\"ten\" is not a career level"},
        {R"({"rcInterstitialCareerLevelRaw": {"0": "x"}, "rcCrossPromote": )" + threeVideos + "}",
         "spacing of level 0"},
        {R"({"rcCrossPromote": {"vids": {"ids": {"and": []}}}})", "vids.urls is not a list"},
        {R"({"rcCrossPromote": {"vids": {"urls": ["u"], "ids": {"ios": ["x"]}}}})",
         "vids.ids.and is not a list"},
        {R"({"rcCrossPromote": {"vids": {"urls": ["https://v.test/u", "https://v.test/v"], "ids": {"and": ["x"]}}}})",
         "vids.ids.and[1] is missing"},
        {R"({"rcCrossPromote": "{\"vids\": 3"})", "not a JSON object"},
        {"{\"rcCrossPromote\": \"" + std::string(RemoteSettings::maxBytes, 'x') + "\"}",
         "longer than 65536 bytes"},
    };
    for (const Case& c : cases) {
        // The trace is cut to 80 characters because the last text is longer than 65536 bytes.
        SCOPED_TRACE(c.text.substr(0, 80));
        ErrorWatch errors;
        EXPECT_FALSE(remote->ApplyRemote(c.text, "remote"));
        // A fresh ErrorWatch for each case makes the count exact: a refusal logs its reason once.
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_NE(errors.messages[0].find(c.reason), std::string::npos) << errors.messages[0];
        EXPECT_EQ(RunCounters::Current().adCareerLevels, std::vector<int>{0});
        EXPECT_EQ(RunCounters::Current().adCareerPerLevels, std::vector<int>{5});
        EXPECT_EQ(promote->vidIds, std::vector<std::string>{"house"});
    }
}

// Answers a local server gave (kept in tests/fixtures/remote): each value outside its
// meaning, or a name given twice, makes the whole answer malformed.
TEST_F(RemoteConfigTest, AValueOutOfItsRangeOrANameGivenTwiceMakesTheAnswerMalformed) {
    Build();
    ASSERT_TRUE(remote->ApplyRemote(
        R"({"rcInterstitialCareerLevelRaw": {"0": 5}, "rcCrossPromote": )" + builtIn + "}",
        "first"));
    struct Case {
        const char* file;
        std::string reason;
    } cases[] = {
        {"spacing_zero.json", "spacing of level 0 is not a number from 1 to 1500"},
        {"spacing_negative.json", "spacing of level 50 is not a number"},
        {"spacing_int_min.json", "spacing of level 0 is not a number"},
        {"spacing_fraction.json", "spacing of level 0 is not a number"},
        {"level_twice.json", "level \"0\" is named twice"},
        {"member_twice.json", "\"rcInterstitialCareerLevelRaw\" is named twice"},
        {"level_beyond_career.json", "\"1501\" is not a career level"},
        {"video_over_http.json", "vids.urls[0] is not an https address"},
        {"ids_twice.json", "\"and\" is named twice"},
        {"too_many_videos.json", "vids.urls holds more than 8 videos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream in(std::string(HEXHUNT_SOURCE_DIR) + "/tests/fixtures/remote/" + c.file);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        // A file that could not be opened also reads as an empty text, so this stops the test with
        // a clear cause before the reason is compared.
        ASSERT_FALSE(text.empty());
        ErrorWatch errors;
        EXPECT_FALSE(remote->ApplyRemote(text, "remote"));
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_NE(errors.messages[0].find(c.reason), std::string::npos) << errors.messages[0];
        EXPECT_EQ(RunCounters::Current().adCareerPerLevels, std::vector<int>{5})
            << "the schedule as it was";
        EXPECT_EQ(promote->vidIds, std::vector<std::string>{"house"});
    }
    // At the ends of the ranges the answer holds.
    EXPECT_TRUE(remote->ApplyRemote(
        R"({"rcInterstitialCareerLevelRaw": {"0": 1, "1500": 1500, "20": 2.0}})", "edges"));
    // The spacings keep the order of the text, so level 20 comes last. Its 2.0 counts as the whole
    // number 2, and an answer without rcCrossPromote is still a good one.
    EXPECT_EQ(RunCounters::Current().adCareerPerLevels, (std::vector<int>{1, 1500, 2}));
}

TEST_F(RemoteConfigTest, TheBuiltInListComesOnceEightSecondsAfterTheStart) {
    Build();
    // The two waits bracket the delay: nothing at 7.9 seconds, the list in place at 8.1.
    Seconds(7.9f);
    EXPECT_FALSE(promote->hasSetup);
    EXPECT_EQ(fallbacks, 0);
    Seconds(0.2f);
    EXPECT_EQ(promote->vidIds, std::vector<std::string>{"house"});
    EXPECT_TRUE(promote->hasSetup);
    // The built-in list sets up the cross-promotion but does not count as an answer, so hasSet
    // stays false.
    EXPECT_FALSE(remote->hasSet);
    // Another 20 seconds would show a timer that repeats, as the count would pass 1.
    Seconds(20);
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(RemoteConfigTest, AListKeptFromTheLastStartComesAtOnceAndKeepsTheBuiltInOneAway) {
    // The file has to be there before Build, as the list is expected after a single step.
    folder.Write(RemoteSettings::fileName, R"({"rcCrossPromote": )" + threeVideos + "}");
    Build();
    Step();
    EXPECT_EQ(promote->vidIds.size(), 3u);
    EXPECT_TRUE(promote->hasSetup);
    // Ten seconds take the test past the eight-second mark, where the built-in list would have
    // replaced the three videos.
    Seconds(10);
    EXPECT_EQ(fallbacks, 0);
    EXPECT_EQ(promote->vidIds.size(), 3u);
}

TEST_F(RemoteConfigTest, ABrokenOrOversizedKeptFileIsIgnoredAndTheBuiltInListStillComes) {
    // The first text breaks off after the name; the second is one byte over the limit.
    for (std::string kept :
         {std::string("{\"rcCrossPromote\": "), std::string(RemoteSettings::maxBytes + 1, ' ')}) {
        // The counter belongs to the fixture and would otherwise carry the first round's 1 into
        // the second.
        fallbacks = 0;
        folder.Write(RemoteSettings::fileName, kept);
        ErrorWatch errors;
        Build();
        Step();
        EXPECT_EQ(errors.messages.size(), 1u);
        Seconds(8.1f);
        EXPECT_EQ(fallbacks, 1);
        EXPECT_EQ(promote->vidIds, std::vector<std::string>{"house"});
        // Each round builds a RemoteConfig of its own. The old one is destroyed and a step run, so
        // that the next round starts without it in the scene.
        scene.Destroy(remote->gameObject());
        Step();
    }
}

TEST_F(RemoteConfigTest, AMalformedBuiltInTextKeepsWhatItReadAndSetsNothingUp) {
    Build();
    ErrorWatch errors;
    // This setter differs from ApplyRemote, which refuses the same kind of mismatch and changes
    // nothing. Here the id that was read stays in the list, but with two addresses for one id the
    // setup does not take place.
    remote->setRcCrossPromote(
        R"({"vids": {"urls": ["https://v.test/a", "https://v.test/b"], "ids": {"and": ["x"]}}})");
    EXPECT_EQ(promote->vidIds, std::vector<std::string>{"x"});
    EXPECT_FALSE(promote->hasSetup);
    EXPECT_EQ(errors.messages.size(), 1u);
}

}  // namespace hh::test
