/*
 * Runs an AnalyticsManager in a test scene and reads back the JSON lines that its three back ends
 * write to a temporary folder. The fixture puts the folder, the switch and the file limit into a
 * static configuration, and Build then creates the component, so a test that wants other settings
 * changes them before Build. Lines parses and checks a file, Names reduces it to event names, and
 * the tests compare these with the expected events or look at the manager's own list, `logged`.
 * The configuration outlives the fixture, so the destructor puts it back.
 */
#include <nlohmann/json.hpp>

#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AppAnalytics.h"
#include "game/analytics/EngineAnalytics.h"
#include "game/analytics/ScreenReporter.h"
#include "game/analytics/SocialAnalytics.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"
#include "tests/support/TempFolder.h"

namespace hh::test {

namespace {

/// Analytics on a data folder of its own, as the launch sets it up.
class AnalyticsTest : public SceneTest {
protected:
    FreshProfile profile;
    TempFolder folder{"hexhunt_analytics"};
    AnalyticsManager* analytics = nullptr;

    // Members are constructed before this body runs, so the folder's path is ready to be handed
    // over.
    AnalyticsTest() {
        AnalyticsManager::configured().configuredFolder = folder.path.string();
        AnalyticsManager::configured().configuredEnabled = true;
        AnalyticsManager::configured().configuredFileLimit = AnalyticsLog::defaultLimitBytes;
    }
    // Without this reset the folder, the off switch or the small file limit of one test would
    // carry over into the next one.
    ~AnalyticsTest() override {
        AnalyticsManager::configured().configuredFolder.clear();
        AnalyticsManager::configured().configuredEnabled = true;
        AnalyticsManager::configured().configuredFileLimit = AnalyticsLog::defaultLimitBytes;
    }
    // Call it once the configuration is as the test wants it, since the step inside starts the
    // component. The scene owns the object after the move; `analytics` stays a plain pointer into
    // it.
    void Build() {
        auto root = GameObject::Create("Analytics");
        analytics = root->AddComponent<AnalyticsManager>();
        scene.Add(std::move(root));
        Step();  // the analytics start
    }
    /// The lines of a back end's file (its rotated one first), each checked for its shape.
    std::vector<nlohmann::json> Lines(const std::string& file) const {
        std::vector<nlohmann::json> lines;
        // The rotated file holds the older lines, so reading it first gives them in the order they
        // were written. Before a rotation there is no such file, and the loop then relies on Read
        // giving text without lines.
        for (std::string name : {file + ".1", file}) {
            std::istringstream in(folder.Read(name));
            for (std::string text; std::getline(in, text);) {
                // A line that is not valid JSON throws here and so fails the test.
                nlohmann::json line = nlohmann::json::parse(text);
                // Indexing a non-const JSON object adds a null for a missing key, so an absent
                // field fails its type check instead of breaking the lookup.
                EXPECT_TRUE(line["time"].is_string() && line["session"].is_string() &&
                            line["name"].is_string() && line["parameters"].is_object() &&
                            line["run_seconds"].is_number())
                    << text;
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }
    std::vector<std::string> Names(const std::string& file) const {
        std::vector<std::string> names;
        for (auto& line : Lines(file)) names.push_back(line["name"]);
        return names;
    }
};

}  // namespace

TEST_F(AnalyticsTest, EventsReachAllThreeFilesAndScreenViewsOnlyTheAppOne) {
    Build();
    analytics->LogEvent("rate_us");
    analytics->LogEvent("Level Start", "level", "1");
    analytics->SceneChanged("Market Page");
    // An empty name must leave no line: none of the three lists below has an entry for it.
    analytics->LogEvent("");
    // The first entry of each file is written by the start itself, before the test logs anything.
    // The scene change accounts for the last two lines here.
    EXPECT_EQ(Names(AppAnalytics::fileName),
              (std::vector<std::string>{"login", "rate_us", "levelstart", "scene_marketpage",
                                        "screen_view"}));
    EXPECT_EQ(Names(SocialAnalytics::fileName),
              (std::vector<std::string>{"activated_app", "rate_us", "levelstart"}));
    EXPECT_EQ(Names(EngineAnalytics::fileName),
              (std::vector<std::string>{"device_info", "rate_us", "levelstart"}));
    auto app = Lines(AppAnalytics::fileName);
    // Index 2 is the "levelstart" line, after the start line and "rate_us". The app file carries
    // the parameter as given, while the other two back ends each add one of their own.
    EXPECT_EQ(app[2]["parameters"], (nlohmann::json{{"level", "1"}}));
    EXPECT_EQ(app[4]["parameters"],
              (nlohmann::json{{"screen_name", "marketpage"}, {"screen_class", "marketpage"}}));
    EXPECT_EQ(Lines(SocialAnalytics::fileName)[2]["parameters"],
              (nlohmann::json{{"level", "1"}, {"value_to_sum", 0}}));
    EXPECT_EQ(Lines(EngineAnalytics::fileName)[2]["parameters"],
              (nlohmann::json{{"level", "1"}, {"event_version", 1}}));
    EXPECT_EQ(app[0]["session"], app[4]["session"]);
    EXPECT_TRUE(analytics->appAnalyticsReady);
    EXPECT_EQ(analytics->dependencyStatus, AppAnalytics::DependencyStatus::Available);
}

TEST_F(AnalyticsTest, NamesAreNormalisedAndAScreenWithoutANameReportsItsObjects) {
    // Spaces are dropped, letters lowered, and colons and hyphens become underscores: "Main Menu:
    // Top-List" goes to "mainmenu:top-list" and then to "mainmenu_top_list".
    const std::pair<const char*, const char*> names[] = {
        {"Main Menu: Top-List", "mainmenu_top_list"},
        {"Market Page", "marketpage"},
        {"a-b:c", "a_b_c"},
        {"", ""}};
    for (auto [given, normal] : names)
        EXPECT_EQ(AnalyticsManager::Normalize(given), normal) << given;
    Build();
    GameObject* canvas = MakeCanvas();
    GameObject* page = canvas->AddChild("Market Page");
    // The page is off while the reporter is added, so the next line is the reporter's first
    // activation. Two activations give two entries; switching the page off adds none, and the
    // repeated name is not merged.
    page->SetActive(false);
    page->AddComponent<ScreenReporter>();
    page->SetActive(true);
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_EQ(analytics->logged,
              (std::vector<std::string>{"scene_marketpage", "scene_marketpage"}));
}

TEST_F(AnalyticsTest, ALongRunKeepsOnlyTheLatestNames) {
    Build();
    // The extra 7 keeps the count from being a multiple of the limit. If the limit were 10, 37
    // names would be sent, and a list of 7 would have to start at event_30 and end at event_36.
    const size_t sent = 3 * AnalyticsManager::keptNames + 7;
    for (size_t i = 0; i < sent; ++i) analytics->LogEvent("event_" + std::to_string(i));
    // Between half the limit and the full limit may remain, so the test does not depend on how
    // often the list is trimmed.
    ASSERT_LE(analytics->logged.size(), AnalyticsManager::keptNames);
    ASSERT_GE(analytics->logged.size(), AnalyticsManager::keptNames / 2);
    // Oldest first, ending with the last one sent, nothing skipped in between.
    size_t first = sent - analytics->logged.size();
    for (size_t i = 0; i < analytics->logged.size(); ++i)
        EXPECT_EQ(analytics->logged[i], "event_" + std::to_string(first + i));
}

TEST_F(AnalyticsTest, OffInTheBuildNothingIsWritten) {
    // Has to come before Build: even the lines that a start writes by itself must be absent.
    AnalyticsManager::configured().configuredEnabled = false;
    Build();
    analytics->LogEvent("rate_us");
    analytics->SceneChanged("Menu");
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_TRUE(analytics->logged.empty());
}

TEST_F(AnalyticsTest, ThePlayersSwitchStopsEveryBackEndAndIsKeptInTheProfile) {
    Build();
    analytics->LogEvent("before");
    analytics->SetPlayerAllows(false);
    analytics->LogEvent("while_off");
    analytics->LogEvent("while_off", "k", "v");
    analytics->SceneChanged("Menu");
    EXPECT_FALSE(AnalyticsManager::PlayerAllows());
    // The default of 1 makes a value that was never stored fail here, so the 0 has to come from
    // the profile.
    EXPECT_EQ(SecuredPrefs::GetInt(AnalyticsManager::profileKey, 1), 0);
    analytics->SetPlayerAllows(true);
    analytics->LogEvent("after");
    for (const char* file :
         {AppAnalytics::fileName, SocialAnalytics::fileName, EngineAnalytics::fileName}) {
        std::vector<std::string> names = Names(file);
        EXPECT_EQ(std::count(names.begin(), names.end(), "while_off"), 0) << file;
        // The last line being "after" shows that the back ends resume on the same component,
        // without a new start.
        EXPECT_EQ(names.back(), "after") << file;
    }
}

TEST_F(AnalyticsTest, AFullFileIsRotatedAndNoLineIsLost) {
    AnalyticsManager::configured().configuredFileLimit = 2000;
    Build();
    for (int i = 0; i < 60; ++i) analytics->LogEvent("step", "n", std::to_string(i));
    EXPECT_TRUE(
        std::filesystem::exists(folder.File(std::string(SocialAnalytics::fileName) + ".1")));
    // The extra 200 bytes leave room for the live file to end a little above its limit.
    EXPECT_LE(std::filesystem::file_size(folder.File(SocialAnalytics::fileName)), 2000u + 200u);
    // Two files of at most the limit each keep the newest lines, in order.
    auto lines = Lines(SocialAnalytics::fileName);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["parameters"]["n"], "59");
    for (size_t i = 1; i < lines.size(); ++i) {
        // Lines with another name, such as the one written at the start, carry no "n" to compare.
        // From the first kept "step" on, each number must be one above the last, so 41 is followed
        // by 42, up to 59; older lines may have dropped off the front.
        if (lines[i - 1]["name"] != "step") continue;
        EXPECT_EQ(std::stoi(lines[i]["parameters"]["n"].get<std::string>()),
                  std::stoi(lines[i - 1]["parameters"]["n"].get<std::string>()) + 1);
    }
}

TEST_F(AnalyticsTest, WithoutADataFolderTheBackEndsAreUnavailableAndNothingIsWritten) {
    AnalyticsManager::configured().configuredFolder.clear();
    // Created before Build because the message is raised while the analytics start. Exactly one is
    // expected, from the social back end, though the app one is unavailable as well.
    ErrorWatch errors;
    Build();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], "the social-network analytics failed to initialise");
    analytics->LogEvent("rate_us");
    EXPECT_FALSE(analytics->appAnalyticsReady);
    EXPECT_EQ(analytics->dependencyStatus, AppAnalytics::DependencyStatus::UnavailableOther);
    EXPECT_TRUE(folder.Names().empty());
}

}  // namespace hh::test
