/*
 * Plays through a launch of the game and reads back the event files that two analytics back ends
 * write in its folder. The settings switch is pressed between other taps, so an event's presence
 * or absence shows whether writing was on at that moment. A second launch then checks that the
 * switch is remembered and that new events are appended under a session of their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AppAnalytics.h"
#include "game/analytics/SocialAnalytics.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {

/// The names of a back end's lines, each with the session it belongs to.
std::vector<std::pair<std::string, std::string>> Events(const std::filesystem::path& file) {
    std::vector<std::pair<std::string, std::string>> events;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        // Each line must be a complete JSON object; parse throws on anything else, which fails the
        // test.
        nlohmann::json line = nlohmann::json::parse(text);
        events.emplace_back(line["session"], line["name"]);
    }
    return events;
}

bool Has(const std::vector<std::pair<std::string, std::string>>& events, const std::string& name) {
    return std::any_of(events.begin(), events.end(), [&](auto& e) { return e.second == name; });
}

}  // namespace

TEST(AnalyticsRun, ALaunchWritesItsScreensAndEventsAndTheSettingsSwitchStopsThem) {
    GameLaunch game;
    game.Tap("Screens/Tutorial/Skip");
    game.Tap("Screens/MainMenu/Settings");
    game.Tap("Screens/Settings/Switches/Analytics");
    EXPECT_FALSE(AnalyticsManager::PlayerAllows());
    EXPECT_EQ(game.TextOf("Screens/Settings/Switches/Analytics/Caption"),
              Language::Get("u_analytics_off"));
    game.Tap("Screens/Settings/Switches/Sound");  // not written: analytics is off
    game.Tap("Screens/Settings/Switches/Analytics");
    EXPECT_EQ(game.TextOf("Screens/Settings/Switches/Analytics/Caption"),
              Language::Get("u_analytics_on"));
    // The two presses of the sound switch write different names, so the file shows which of them
    // was recorded: this one, made with analytics on again.
    game.Tap("Screens/Settings/Switches/Sound");
    auto app = Events(game.folder() / AppAnalytics::fileName);
    for (const char* name :
         {"login", "scene_tutorial", "tutorial_step", "tutorial_end", "scene_mainmenu",
          "scene_settings", "screen_view", "pressed_sound_off"})
        EXPECT_TRUE(Has(app, name)) << name;
    EXPECT_FALSE(Has(app, "pressed_sound_on")) << "pressed while analytics was off";
    EXPECT_TRUE(Has(Events(game.folder() / SocialAnalytics::fileName), "pressed_sound_off"));

    // The next start appends a session of its own; the switch stays as the player left it.
    game.Tap("Screens/Settings/Switches/Analytics");
    // Starts the game again on the same folder, so the saved switch and the earlier files are
    // still there.
    game.Launch();
    EXPECT_FALSE(AnalyticsManager::PlayerAllows());
    // The count was taken before the switch was turned off, so neither that tap nor the new start
    // may have added a line.
    EXPECT_EQ(Events(game.folder() / AppAnalytics::fileName).size(), app.size())
        << "off from the start";
    game.Tap("Screens/MainMenu/Settings");
    game.Tap("Screens/Settings/Switches/Analytics");
    auto after = Events(game.folder() / AppAnalytics::fileName);
    std::set<std::string> sessions;
    for (auto& [session, name] : after) sessions.insert(session);
    // Turning the switch back on writes no event of its own, so the file still holds only the
    // first session.
    EXPECT_EQ(sessions.size(), 1u) << "nothing of the second start was written while it was off";
    // Leaving the settings is the first thing recorded in the second session; its screen_view ends
    // the file.
    game.Tap("Screens/Settings/HeadingBar/Back");
    after = Events(game.folder() / AppAnalytics::fileName);
    sessions.clear();
    for (auto& [session, name] : after) sessions.insert(session);
    EXPECT_EQ(sessions.size(), 2u);
    EXPECT_EQ(after.back().second, "screen_view");
}

}  // namespace hh::test
