#pragma once
// The game as it starts: the player's data folder, the build settings, the profile
// and its secured store, the local game-services account, the window (or the
// headless backend), links, HTTP, and the scene built on the career of its language.
// main() runs it; the integration tests start it the same way and step its frames.
//
// Start() once, then Run() (or step Scene() with the Runner). Destroying it ends the
// game: the scene goes first, then the services it used, then the profile.
#include <memory>
#include <string>

#include "app/LaunchOptions.h"
#include "engine/frame/Runner.h"
#include "game/services/BuildSettings.h"

namespace hh {

class AppLauncher;
class AppServices;
class AutoPlayer;
class HttpClient;
class ProcessSpawner;
class VideoBackend;
class LocalGameServices;
class OnlineGameServices;
class Session;
class World;
class SdlPlatform;
class SqlitePreferences;

class Launch {
public:
    explicit Launch(LaunchOptions options);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    /// Prepares everything and builds the first screen; false with the reason in `error`
    /// when the game cannot start (the process then exits with 1).
    bool Start(std::string& error);
    /// The main loop as the options ask; returns the process's exit code.
    int Run();

    /// The loop's settings for these options (frame count, fixed frame time, replay, popup).
    RunOptions LoopOptions();
    /// The online service's last sync at the end of a run.
    void FinishOnline();
    World& scene() const;
    SdlPlatform& platform() const;
    SqlitePreferences& profile() const;
    const BuildSettings& settings() const { return settings_; }

    /// SIGUSR1 stands in for a phone's low-memory warning (kill -USR1 <pid> to try it).
    static void InstallLowMemorySignal();
    /// SIGTERM ends the run at any time (with terminatedExitCode), even one held in a read.
    static void InstallTerminationSignal();
    static constexpr int terminatedExitCode = 128 + 15;

private:
    bool SettingsScreenAllowed(const std::string& settingsFile, std::string& error) const;
    bool OpenProfile(const std::string& dataDir, std::string& error);
    void ConfigureServices();
    void ConfigureCrossPromotion(const std::string& dataDir);
    void ConfigureRemoteAndAnalytics(const std::string& dataDir);
    bool OpenPlatform(std::string& error);
    void RestoreWindowPlace();
    void KeepWindowPlace();
    void BuildScene();
    /// --start-level: the career of the language in effect at `level`, the score to match.
    void PutCareerAt(int level);
    void BuildBoard();
    void BuildGame();

    std::unique_ptr<Session> session_;  // first: it outlives everything below
    LaunchOptions options_;
    BuildSettings settings_;
    std::unique_ptr<SqlitePreferences> profile_;
    std::unique_ptr<LocalGameServices> gameServices_;
    std::unique_ptr<OnlineGameServices>
        onlineServices_;  // with a services address: over the local one
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<ProcessSpawner> spawner_;  // for the links and other apps, which go before it
    std::unique_ptr<AppServices> links_;
    std::unique_ptr<VideoBackend> video_;  // none in the browser build
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<AppLauncher> appLauncher_;
    std::unique_ptr<World> scene_;
    AutoPlayer* player_ = nullptr;
};

}  // namespace hh
