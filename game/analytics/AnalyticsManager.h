#pragma once
// Analytics: every event goes to three back ends at once (the app analytics SDK, the
// social-network SDK and the engine's analytics service), each writing its own file in
// the player's data folder; screen views go to the app analytics SDK alone.
//
// Nothing is sent while analytics is off: off in the build settings ("analytics":
// {"enabled": false}) or switched off by the player on the settings screen (kept in the
// profile). Events sent before the app analytics SDK reports itself ready are passed
// to it all the same.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Session.h"
#include "game/analytics/AppAnalytics.h"

namespace hh {

class SocialAnalytics;
class EngineAnalytics;

class AnalyticsManager : public Component {
public:
    static constexpr InstanceHandle<AnalyticsManager> Instance{};
    AnalyticsManager();
    ~AnalyticsManager() override;

    static constexpr const char* profileKey = "analytics_enabled";

    AppAnalytics::DependencyStatus dependencyStatus =
        AppAnalytics::DependencyStatus::UnavailableOther;
    bool appAnalyticsReady = false;
    /// The names sent lately, oldest first: at most `keptNames`, so a long run does not grow
    /// it (the oldest half goes when it is full).
    static constexpr size_t keptNames = 256;
    std::vector<std::string> logged;

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& key, const std::string& value);
    void SceneChanged(const std::string& sceneName);

    /// Without " ", with "_" for ":" and "-", in lower case: "Main Menu: Top-List" gives
    /// "mainmenu_top_list".
    static std::string Normalize(std::string name);

    /// The player's switch as the profile keeps it (on unless switched off).
    static bool PlayerAllows();
    /// Switches analytics on or off for this run and the next ones.
    void SetPlayerAllows(bool on);
    /// Sending: allowed by the build settings and by the player.
    bool sending() const { return configured().configuredEnabled && PlayerAllows(); }

    void Awake() override;
    void Start() override;

private:
    void Remember(std::string name);
    void StartSocial();
    void StartEngine();
    void StartApp();

    std::unique_ptr<AppAnalytics> app_;
    std::unique_ptr<SocialAnalytics> social_;
    std::unique_ptr<EngineAnalytics> engine_;

public:
    /// What a session holds of this class.
    struct Configured {
        // Set by the launch: the player's data folder (empty: nothing is written), the build
        // setting and the size at which a back end's file is rotated.
        std::string configuredFolder;
        bool configuredEnabled = true;
        std::uintmax_t configuredFileLimit = AnalyticsLog::defaultLimitBytes;
    };
    static Configured& configured() { return Session::Part<Configured>(); }
};

}  // namespace hh
