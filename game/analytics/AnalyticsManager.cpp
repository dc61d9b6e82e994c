/*
 * Passes game events to three back ends, which Awake creates together and Start then initialises.
 * Events are dropped, not queued, while sending() is false or before Awake has run; app_ stands
 * for all three in that check. The folder, the build switch and the file limit come from
 * configured() and are read into the logs in Awake, so they must be set before it.
 */
#include "game/analytics/AnalyticsManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "game/analytics/EngineAnalytics.h"
#include "game/analytics/SocialAnalytics.h"
#include "game/state/SecuredPrefs.h"

namespace hh {

namespace {
constexpr const char* tag = "AnalyticsManager";

std::string PathOf(const char* fileName) {
    const std::string& folder = AnalyticsManager::configured().configuredFolder;
    return folder.empty() ? "" : folder + "/" + fileName;
}

/// Whether every analytics file is a regular file or not there yet: something else in
/// one's place (a FIFO would hold the game in its open for ever) turns analytics off for
/// the run, said once.
bool FilesUsable() {
    for (const char* name :
         {AppAnalytics::fileName, SocialAnalytics::fileName, EngineAnalytics::fileName}) {
        std::string path = PathOf(name), error;
        // With no folder configured the path is empty and there is nothing to check. Otherwise one
        // unusable file stops the writing of all three.
        if (path.empty() || PlainFile::RegularOrMissing(path, error)) continue;
        Log::Error(tag, error + "; analytics is off for this run");
        return false;
    }
    return true;
}
}  // namespace

namespace {
AnalyticsLog LogIn(const char* fileName, bool usable) {
    // An empty path makes every Append return false without touching the disk, so the back ends
    // can be created and called as usual.
    return AnalyticsLog(usable ? PathOf(fileName) : "",
                        AnalyticsManager::configured().configuredFileLimit);
}
}  // namespace

AnalyticsManager::AnalyticsManager() { Instance.Register(this); }

AnalyticsManager::~AnalyticsManager() { Instance.Forget(this); }

void AnalyticsManager::Awake() {
    // Comes before the back ends exist, so that all their lines carry this run's start time.
    AnalyticsLog::BeginSession();
    bool usable = FilesUsable();
    app_ = std::make_unique<AppAnalytics>(LogIn(AppAnalytics::fileName, usable));
    social_ = std::make_unique<SocialAnalytics>(LogIn(SocialAnalytics::fileName, usable));
    engine_ = std::make_unique<EngineAnalytics>(LogIn(EngineAnalytics::fileName, usable));
    app_->SetAnalyticsCollectionEnabled(sending());
}

void AnalyticsManager::Start() {
    StartSocial();
    StartEngine();
    StartApp();
}

void AnalyticsManager::StartSocial() {
    if (social_->IsInitialized()) {
        if (sending()) social_->ActivateApp();
        return;
    }
    // The answer comes through the callback, so success is checked there, and the player's switch
    // is read as it stands at that moment.
    social_->Init([this] {
        if (!social_->IsInitialized()) {
            Log::Error(tag, "the social-network analytics failed to initialise");
            return;
        }
        if (sending()) social_->ActivateApp();
    });
}

void AnalyticsManager::StartEngine() {
    engine_->SetEnabled(sending());
    engine_->SetDeviceStatsEnabled(true);
}

void AnalyticsManager::StartApp() {
    app_->CheckAndFixDependencies([this](AppAnalytics::DependencyStatus status) {
        dependencyStatus = status;
        if (status != AppAnalytics::DependencyStatus::Available) return;
        appAnalyticsReady = true;
        // Set again although Awake did so: the player may have used the switch before this answer
        // came.
        app_->SetAnalyticsCollectionEnabled(sending());
        app_->LogEvent(AppAnalytics::loginEvent);
    });
}

// A profile without the key counts as allowed.
bool AnalyticsManager::PlayerAllows() { return SecuredPrefs::GetInt(profileKey, 1) != 0; }

void AnalyticsManager::SetPlayerAllows(bool on) {
    // Stored first, because sending() below reads it back. With analytics off in the build
    // settings, sending() stays false even when `on` is true. Before Awake only the stored choice
    // changes, and Awake picks it up.
    SecuredPrefs::SetInt(profileKey, on ? 1 : 0);
    if (!app_) return;
    app_->SetAnalyticsCollectionEnabled(sending());
    engine_->SetEnabled(sending());
    Log::Info(tag, on ? "analytics switched on" : "analytics switched off");
}

std::string AnalyticsManager::Normalize(std::string name) {
    std::erase(name, ' ');
    std::replace(name.begin(), name.end(), ':', '_');
    std::replace(name.begin(), name.end(), '-', '_');
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

void AnalyticsManager::Remember(std::string name) {
    // At 256 names the oldest 128 go, leaving 129 after the push; dropping half at once means the
    // vector is not shifted for every new name.
    if (logged.size() >= keptNames)
        logged.erase(logged.begin(), logged.begin() + long(keptNames / 2));
    logged.push_back(std::move(name));
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    // This overload sends the name exactly as given; the one with a key and SceneChanged normalise
    // theirs first.
    if (eventName.empty() || !sending() || !app_) return;
    Remember(eventName);
    app_->LogEvent(eventName);
    engine_->CustomEvent(eventName);
    social_->LogAppEvent(eventName);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& key,
                                const std::string& value) {
    if (eventName.empty() || !sending() || !app_) return;
    std::string name = Normalize(eventName);
    Remember(name);
    // Only the event name is normalised; key and value go out unchanged.
    app_->LogEvent(name, key, value);
    engine_->CustomEvent(name, {{key, value}}, 1, "");
    social_->LogAppEvent(name, 0, {{key, value}});
}

void AnalyticsManager::SceneChanged(const std::string& sceneName) {
    if (!sending() || !app_) return;
    std::string name = Normalize(sceneName);
    // The prefix marks the event but not the screen: "Main Menu" is logged as "scene_mainmenu" and
    // set as screen "mainmenu".
    Remember("scene_" + name);
    app_->LogEvent("scene_" + name);
    app_->SetCurrentScreen(name, name);
}

}  // namespace hh
