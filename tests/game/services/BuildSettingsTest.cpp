/*
 * Loads the build's settings from JSON files and checks that a good file is accepted and a bad one
 * refused with a message naming the setting. The shipped file is read from the source tree. The
 * other cases are written one after another to a single temporary file, each differing from a
 * working file in one point, and the last check loads that path after the file is gone.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "game/services/BuildSettings.h"

namespace hh::test {

TEST(BuildSettings, TheShippedFileCarriesEverySettingOfTheBuild) {
    std::string error;
    // HEXHUNT_SOURCE_DIR has to come from the build, so the test finds the file from any working
    // directory.
    auto s = BuildSettings::Load(std::string(HEXHUNT_SOURCE_DIR) + "/data/settings.json", error);
    ASSERT_TRUE(s) << error;
    EXPECT_FALSE(s->leaderboardId.empty());
    EXPECT_FALSE(s->storePackageId.empty());
    // rfind with position 0 looks only at the start, so a result of 0 means the address begins
    // with https.
    EXPECT_EQ(s->storePageBaseUrl.rfind("https://", 0), 0u);
    EXPECT_EQ(s->crossPromotion.packagePrefix.back(), '.');
}

TEST(BuildSettings, AFileThatCannotWorkIsRefusedWithItsReason) {
    // The two settings the cases share, without the outer braces so that a case can add one more.
    // A refusal then comes from the added setting, and "{" with these alone is JSON that was never
    // closed.
    const std::string keys =
        R"("secured_prefs_pass_phrase": "p", "secured_prefs_salt": "12345678")";
    struct Case {
        // The reason is a piece of the message and not the whole of it, so the wording around it
        // may change. Range cases sit just outside the limits where they can: 0 and 101 for a
        // setting that takes 1 to 100.
        std::string text, reason;  // empty reason: accepted
    } cases[] = {
        {"{" + keys + R"(, "store_page_base_url": "https://a.test/details?id="})", ""},
        {"{" + keys + R"(, "store_page_base_url": "http://a.test/apps/"})", "store_page_base_url"},
        {"{" + keys + R"(, "store_page_base_url": "https://a.test/apps"})", "store_page_base_url"},
        {R"({"secured_prefs_pass_phrase": "p", "secured_prefs_salt": "short"})", "salt"},
        {"{" + keys + R"(, "device": {"total_memory_mb": -5}})", "total_memory_mb"},
        {"{" + keys + R"(, "game_services": {"sign_in": "maybe"}})", "sign_in"},
        {"{" + keys, "not valid settings"},
        {R"({"secured_prefs_pass_phrase": 7, "secured_prefs_salt": "12345678"})",
         "secured_prefs_pass_phrase must be a text"},
        {"{" + keys + R"(, "leaderboard_id": ["a"]})", "leaderboard_id must be a text"},
        {"{" + keys + R"(, "game_services": {"player_name": false}})",
         "game_services.player_name must be a text"},
        {"{" + keys + R"(, "device": {"system_language": 1}})",
         "device.system_language must be a text"},
        {"{" + keys + R"(, "device": {"screen_width": "wide"}})",
         "device.screen_width must be a positive whole"},
        {"{" + keys + R"(, "device": 3})", "device must be an object"},
        {"{" + keys + R"(, "cross_promotion": {"package_prefix": "org.maker"}})",
         "package_prefix must end with ."},
        {"{" + keys + R"(, "cross_promotion": {"installed_apps": {"org.maker.a": "run a"}}})",
         "the program first"},
        {"{" + keys + R"(, "cross_promotion": {"installed_apps": {"org.maker.a": []}}})",
         "the program first"},
        {"{" + keys +
             R"(, "cross_promotion": {"installed_apps": {"org.maker.a": ["app", "--from", "x"]}}})",
         ""},
        {"{" + keys + R"(, "cross_promotion": {"max_videos": 3, "max_cache_mb": 32}})", ""},
        {"{" + keys + R"(, "cross_promotion": {"max_videos": 0}})", "cross_promotion.max_videos"},
        {"{" + keys + R"(, "cross_promotion": {"max_videos": 101}})",
         "cross_promotion.max_videos must be from 1 to 100"},
        {"{" + keys + R"(, "cross_promotion": {"max_cache_mb": 5000}})",
         "cross_promotion.max_cache_mb must be from 1 to 4096"},
        {"{" + keys + R"(, "remote_config_url": "https://a.test/remote.json"})", ""},
        {"{" + keys + R"(, "remote_config_url": "http://127.0.0.1:8080/remote.json"})", ""},
        {"{" + keys + R"(, "remote_config_url": "http://localhost/r"})", ""},
        {"{" + keys + R"(, "remote_config_url": "http://a.test/remote.json"})",
         "remote_config_url"},
        {"{" + keys + R"(, "remote_config_url": "http://localhost:80@a.test/"})",
         "remote_config_url"},
        {"{" + keys + R"(, "remote_config_url": "http://127.0.0.1.a.test/"})", "remote_config_url"},
        {"{" + keys + R"(, "remote_config_url": "file:///etc/passwd"})", "remote_config_url"},
        {"{" + keys + R"(, "analytics": {"enabled": false, "file_limit_kb": 64}})", ""},
        {"{" + keys + R"(, "analytics": {"enabled": "no"}})",
         "analytics.enabled must be true or false"},
        {"{" + keys + R"(, "analytics": {"file_limit_kb": 0}})", "analytics.file_limit_kb"},
    };
    // Its own name: test runs of other checkouts on the machine write their cases at once.
    std::string path = ::testing::TempDir() + "settings_case_" + std::to_string(getpid()) + ".json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before Load opens it. Opening it again also drops the text of the case before.
        std::ofstream(path) << c.text;
        // New for each case, so a message left from an earlier one cannot satisfy the search.
        std::string error;
        auto s = BuildSettings::Load(path, error);
        EXPECT_EQ(bool(s), c.reason.empty());
        if (!c.reason.empty()) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
    // Removing the file cleans up and also sets the last case: the same path must now fail as
    // unreadable and not as bad settings.
    std::remove(path.c_str());
    std::string error;
    EXPECT_FALSE(BuildSettings::Load(path, error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

}  // namespace hh::test
