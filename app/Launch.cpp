#include "app/Launch.h"

#include <unistd.h>

#include <cassert>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/Version.h"
#include "app/WindowPlace.h"
#include "engine/app/AppLauncher.h"
#include "engine/app/Application.h"
#include "engine/app/GameServices.h"
#include "engine/app/HttpClient.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Session.h"
#include "engine/core/Time.h"
#include "engine/device/Eyesight.h"
#include "engine/device/ReducedMotion.h"
#include "engine/frame/World.h"
#include "engine/input/Input.h"
#include "engine/video/VideoDecoder.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/app/AppController.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/CareerLoader.h"
#include "game/content/ContentLanguages.h"
#include "game/localization/Language.h"
#include "game/online/OnlineGameServices.h"
#include "game/services/CrossPromotion.h"
#include "game/services/LocalRivals.h"
#include "game/services/PushRegistration.h"
#include "game/services/RemoteConfig.h"
#include "game/state/ContentGetter.h"
#include "game/state/DeviceFacts.h"
#include "game/state/FileCache.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "game/state/SecuredPrefs.h"
#include "platform/device/AssetsFolder.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/LinkRules.h"
#include "platform/device/ProcessSpawner.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/SqlitePreferences.h"
#ifdef HEXHUNT_WEB
#include "platform/web/WebFetch.h"
#include "platform/web/WebLinks.h"
#include "platform/web/WebStorage.h"
#else
#include "platform/device/DesktopAppLauncher.h"
#include "platform/device/DesktopLinks.h"
#include "platform/net/LazyHttpClient.h"
#include "platform/video/LazyVideoBackend.h"
#endif
#include "scene/DevelopmentScreens.h"
#include "scene/GameScene.h"
#include "scene/puzzle/BoardScreen.h"

namespace hh {

namespace {

/// The leaderboards' rivals from the content: their names for the screen, their ids and
/// scores for the services.
std::vector<LocalGameServices::Rival> LoadRivals() {
    std::string error;
    auto rivals = LocalRivals::Load(AssetsFolder::File("content/rivals.json"), error);
    if (!rivals) Log::Error("Launch", error + "; the leaderboards start without rivals");
    LocalRivals::configured_().configured = rivals ? std::move(*rivals) : std::vector<LocalRival>{};
    std::vector<LocalGameServices::Rival> seeded;
    for (const LocalRival& r : LocalRivals::configured_().configured)
        seeded.push_back({r.id, r.score});
    return seeded;
}

}  // namespace

Launch::Launch(LaunchOptions options)
    : options_(std::move(options)), spawner_(std::make_unique<ProcessSpawner>()) {}

Launch::~Launch() {
    scene_.reset();
    Application::SetServices(nullptr);
    GameServices::SetActive(nullptr);
    onlineServices_.reset();  // before the network and the profile it uses
    VideoBackend::SetActive(nullptr);
    AppLauncher::SetActive(nullptr);
    appLauncher_.reset();
    video_.reset();
    HttpClient::SetActive(nullptr);
    http_.reset();                             // abandons transfers still running
    SecuredPrefs::Configure(nullptr, {}, {});  // the profile closes with the database
    links_.reset();
    platform_.reset();
    gameServices_.reset();
    profile_.reset();
}

void Launch::InstallLowMemorySignal() {
    struct sigaction lowMemory {};
    // The lambda captures nothing, which lets it convert to the plain function pointer sigaction
    // needs. It just passes the request on to Application.
    lowMemory.sa_handler = [](int) { Application::RequestLowMemoryWarning(); };
    sigemptyset(&lowMemory.sa_mask);
    lowMemory.sa_flags = SA_RESTART;  // a read or write it interrupts goes on instead of failing
    sigaction(SIGUSR1, &lowMemory, nullptr);
}

// SIGTERM ends a run at any time: the main loop stops after its frame and the game closes
// as it does when the window is closed. A read or an open that blocks is interrupted (no
// restart), and a run that has not ended three seconds later, or a second SIGTERM, ends
// the process at once (what returned to the profile is on disk already).
void Launch::InstallTerminationSignal() {
    struct sigaction term {};
    term.sa_handler = [](int) {
        static volatile sig_atomic_t received = 0;
        if (received) _exit(terminatedExitCode);
        received = 1;
        Application::RequestTermination();
        alarm(3);
    };
    sigemptyset(&term.sa_mask);
    term.sa_flags = 0;
    sigaction(SIGTERM, &term, nullptr);
    struct sigaction late {};
    late.sa_handler = [](int) { _exit(terminatedExitCode); };
    sigemptyset(&late.sa_mask);
    sigaction(SIGALRM, &late, nullptr);
}

bool Launch::Start(std::string& error) {
    assert(!scene_ && "Launch::Start runs once; make a new Launch for the next start");
    session_ = std::make_unique<Session>();  // the run's state starts afresh in it
    std::string dataDir = DataFolder::Prepare(options_.dataDir, error);
    if (dataDir.empty()) return false;
    Log::Info("Launch",
              "the game's data is in " + AssetsFolder::Path() + ", the player's in " + dataDir);
    std::string settingsFile =
        options_.settings.empty() ? AssetsFolder::File("settings.json") : options_.settings;
    auto settings = BuildSettings::Load(settingsFile, error);
    if (!settings) {
        error = "settings: " + error;
        return false;
    }
    settings_ = std::move(*settings);
    if (!SettingsScreenAllowed(settingsFile, error)) return false;
    DesktopDevice::Detect(settings_.systemLanguage, settings_.totalMemoryMB);
    if (!OpenProfile(dataDir, error)) return false;
    ConfigureServices();
    ConfigureCrossPromotion(dataDir);
    ConfigureRemoteAndAnalytics(dataDir);
    if (!OpenPlatform(error)) return false;
    BuildScene();
    return true;
}

bool Launch::SettingsScreenAllowed(const std::string& settingsFile, std::string& error) const {
    // The phone screen of the settings stands in for --size, within the same limits.
    for (auto [side, key] : {std::pair{settings_.screenWidth, "screen_width"},
                             {settings_.screenHeight, "screen_height"}})
        if (side && !LaunchOptions::WindowSideAllowed(*side)) {
            error = "settings: " + settingsFile + ": device." + key + " must be from " +
                    std::to_string(LaunchOptions::minWindowSide) + " to " +
                    std::to_string(LaunchOptions::maxWindowSide) + ", not " + std::to_string(*side);
            return false;
        }
    return true;
}

bool Launch::OpenProfile(const std::string& dataDir, std::string& error) {
    profile_ = SqlitePreferences::Open(dataDir + "/profile.db", error);
    if (!profile_) {
        error = "the profile cannot be kept in " + dataDir + ": " + error;
        return false;
    }
    SecuredPrefs::Configure(profile_.get(), settings_.passPhrase, settings_.salt);
    AppController::settings().profileStartedAfresh = !profile_->movedAside().empty();
#ifdef HEXHUNT_WEB
    WebStorage::WatchDatabase(profile_->handle());  // each write goes to the page's IndexedDB
#endif
    return true;
}

void Launch::ConfigureServices() {
    PushRegistration::configured().configuredAppId = settings_.pushAppId;
    AppController::settings().leaderboardId = settings_.leaderboardId;
    AppController::settings().storePackageId = settings_.storePackageId;
    AppController::settings().hasStorePage =
        !settings_.storePackageId.empty() && !settings_.storePageBaseUrl.empty();
    AppController::settings().storePageUrl =
        AppController::settings().hasStorePage
            ? settings_.storePageBaseUrl + settings_.storePackageId
            : "";
    AppController::settings().appVersion = Version::Number();
    AdsManager::configured().configuredSettings = settings_.ads;
    LocalGameServices::SignIn signIn = LocalGameServices::SignIn::Succeed;
    LocalGameServices::ParseSignIn(settings_.signIn, signIn);
    gameServices_ = std::make_unique<LocalGameServices>(profile_->handle(), signIn,
                                                        settings_.playerName, LoadRivals());
    GameServices::SetActive(gameServices_.get());
    std::string servicesUrl =
        options_.servicesUrl.empty() ? settings_.servicesUrl : options_.servicesUrl;
    if (!servicesUrl.empty()) {
        onlineServices_ = std::make_unique<OnlineGameServices>(servicesUrl, *gameServices_);
        GameServices::SetActive(onlineServices_.get());
        Log::Info("Launch", "the online service is " + servicesUrl);
    }
#ifdef HEXHUNT_WEB
    http_ = std::make_unique<WebFetch>();
    // A browser plays no downloaded promotion video: the card stays hidden.
    CrossPromotion::settings().videosPlay = false;
#else
    http_ = std::make_unique<LazyHttpClient>();     // libcurl, loaded at the first request
    video_ = std::make_unique<LazyVideoBackend>();  // FFmpeg, loaded at the first video
#endif
    HttpClient::SetActive(http_.get());
    Random::InitState(options_.seed);
    Language::SetResourceRoot(AssetsFolder::Path());
    VideoBackend::SetActive(video_.get());
}

void Launch::ConfigureCrossPromotion(const std::string& dataDir) {
    FileCache::SetFolder(dataDir + "/CachedData");
    CrossPromotion::settings().packagePrefix = settings_.crossPromotion.packagePrefix;
    CrossPromotion::settings().maxVideoBytes = settings_.crossPromotion.maxVideoBytes;
    CrossPromotion::settings().maxVideos = settings_.crossPromotion.maxVideos;
    CrossPromotion::settings().maxCacheBytes = settings_.crossPromotion.maxCacheBytes;
#ifndef HEXHUNT_WEB  // a page starts no other program
    appLauncher_ =
        std::make_unique<DesktopAppLauncher>(settings_.crossPromotion.installedApps, *spawner_);
#endif
    AppLauncher::SetActive(appLauncher_.get());
}

void Launch::ConfigureRemoteAndAnalytics(const std::string& dataDir) {
    RemoteConfig::configured().configuredUrl = settings_.remoteConfigUrl;
    RemoteConfig::configured().configuredFolder = dataDir;
    AnalyticsManager::configured().configuredFolder = dataDir;
    AnalyticsManager::configured().configuredEnabled = settings_.analyticsEnabled;
    AnalyticsManager::configured().configuredFileLimit =
        std::uintmax_t(settings_.analyticsFileLimitKB) * 1024;
}

bool Launch::OpenPlatform(std::string& error) {
    SdlConfig config;
    config.headless = options_.headless;
    if (options_.width > 0) {
        config.width = options_.width;
        config.height = options_.height;
    } else if (settings_.screenWidth && settings_.screenHeight) {
        // A phone's screen from the settings stands in for the window's default size.
        config.width = *settings_.screenWidth;
        config.height = *settings_.screenHeight;
    }
    platform_ = SdlPlatform::Create(config, error);
    if (!platform_) return false;
    if (options_.width == 0 && !settings_.screenWidth) RestoreWindowPlace();
    if (options_.appServices) {
        Application::SetServices(options_.appServices);
        return true;
    }
    // Only the store's pages are ever opened; a headless run opens no browser.
    LinkRules::Pages pages;
    if (!settings_.storePageBaseUrl.empty())
        pages.allowedBases.push_back(settings_.storePageBaseUrl);
    pages.storeBase = settings_.storePageBaseUrl;
#ifdef HEXHUNT_WEB
    links_ = std::make_unique<WebLinks>(std::move(pages));
#else
    links_ = std::make_unique<DesktopLinks>(platform_.get(), std::move(pages),
                                            options_.headless ? nullptr : spawner_.get());
#endif
    Application::SetServices(links_.get());
    return true;
}

void Launch::BuildScene() {
    scene_ = std::make_unique<World>();
    scene_->SetFonts(platform_->Fonts());
    scene_->SetAudio(platform_->Audio());
    scene_->SetScreenSize(platform_->ScreenSize());
    DeviceFacts::EnsureInitialized();
    scene_->SetScreenSize(platform_->ScreenSize());  // a low-memory device may have changed it
    // --lang switches as the language popup would; otherwise the stored (or device) language.
    if (!options_.lang.empty()) Language::SwitchLanguage(options_.lang);
    else Language::EnsureInitialized();
    if (options_.startLevel > 0) PutCareerAt(options_.startLevel);
    AppController::settings().tutorialOnFirstRun =
        options_.popup.empty() && options_.notify.empty();
    if (options_.board > 0) BuildBoard();
    else BuildGame();
    if (!options_.notify.empty()) DevelopmentScreens::Notification(options_.notify);
    if (options_.autoplay >= 0 && options_.board == 0) {
        player_ = GameScene::AttachAutoPlayer(*scene_, options_.autoplay);
        // The player reports progress; errors still stop it. HEXHUNT_VERBOSE=1 keeps the log.
        if (!std::getenv("HEXHUNT_VERBOSE")) Log::SetQuiet(true);
    }
}

void Launch::PutCareerAt(int level) {
    if (RunCounters::Current().languageInEffect == "tr")
        Profile::setCareer_level_real_tr(level - 1);
    else Profile::setCareer_level_real_en(level - 1);
    // Every solved level (or passed one) adds one to the score: the careers put ahead
    // come with at least the score their levels would have given.
    int64_t solved = int64_t(Profile::career_level_real_en()) + Profile::career_level_real_tr();
    if (Profile::score() < solved) Profile::setScore(solved);
}

void Launch::BuildBoard() {
    std::string error;
    auto content = CareerLoader::LoadFile(AssetsFolder::File("content/career.json"), error,
                                          RunCounters::Current().languageInEffect);
    if (!content) {
        Log::Error("Launch", error);
        BoardScreen::BuildError(*scene_, error);
        return;
    }
    BoardScreen::Build(*scene_, std::move(*content), options_.board - 1);
}

void Launch::BuildGame() {
    std::string error;
    std::string path = AssetsFolder::File("content/career.json");
    auto content = CareerLoader::LoadFile(path, error, RunCounters::Current().languageInEffect);
    if (!content) {
        Log::Error("Launch", error);
        BoardScreen::BuildError(*scene_, error);
        return;
    }
    // The tutorial is small: both languages are read at once.
    std::string tutorialError;
    auto tutorial =
        CareerLoader::LoadFile(AssetsFolder::File("content/tutorial.json"), tutorialError);
    if (!tutorial) Log::Error("Launch", tutorialError);
    GameScene::Build(*scene_, std::move(*content), tutorial ? std::move(*tutorial) : ContentBook{});
    // The other language's career is read the first time a switch asks for it.
    if (ContentGetter* getter = ContentGetter::Instance)
        getter->loadCareer = [path](const std::string& language, CareerContent& into) {
            std::string problem;
            auto loaded = CareerLoader::LoadFile(path, problem, language);
            if (!loaded) {
                Log::Error("Launch", problem);
                return false;
            }
            into = std::move(language == ContentLanguages::codes[0] ? loaded->careerEN
                                                                    : loaded->careerTR);
            return true;
        };
}

RunOptions Launch::LoopOptions() {
    RunOptions run;
    run.frames = options_.frames;
    run.fixedDelta =
        options_.fixedDt > 0 ? options_.fixedDt : (options_.headless ? 1.0f / 60.0f : 0.0f);
    run.present = !options_.headless;
    run.screenshot = options_.screenshot;
    run.script = options_.script ? &*options_.script : nullptr;
    // A headless run ends by itself.
    if (options_.headless && options_.frames < 0 && !run.script && !player_) run.frames = 60;
    if (run.script && options_.frames < 0)
        run.afterFrame = [script = run.script](long) { return !script->finished(); };
    if (!options_.popup.empty()) {
        // After the launch sequence has run (its first frame), as a screen of the game would.
        auto keepGoing = run.afterFrame;
        run.afterFrame = [keepGoing, popup = options_.popup](long frame) {
            if (frame == 2) DevelopmentScreens::Popup(popup);
            return keepGoing ? keepGoing(frame) : true;
        };
    }
    return run;
}

int Launch::Run() {
    assert(scene_ && "Launch::Run needs a successful Start");
    // The content did not load: the error is on screen and in the log.
    int exitCode = options_.autoplay >= 0 && options_.board == 0 && !player_ ? 1 : 0;
    auto started = std::chrono::steady_clock::now();
    if (onlineServices_ && !options_.linkCode.empty())
        onlineServices_->EnterLinkCode(options_.linkCode, [](bool ok) {
            std::printf("link code: %s\n", ok ? "this device joined the account" : "not taken");
        });
    RunResult result = Runner::Run(*platform_, *scene_, LoopOptions());
    FinishOnline();
    if (!result.screenshotsOk || !result.replayError.empty()) exitCode = 1;
    if (player_) {
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("autoplay: %s; %ld frames in %.1f s (%.0f frames a second)\n",
                    player_->Summary().c_str(), result.frames, seconds,
                    seconds > 0 ? double(result.frames) / seconds : 0.0);
        if (player_->tally.failed || !player_->tally.finished) exitCode = 1;
    }
    Log::Info("Launch", "ran " + std::to_string(result.frames) + " frames");
    KeepWindowPlace();
    if (Application::terminationRequested()) {
        Log::Info("Launch", "ended by SIGTERM");
        exitCode = terminatedExitCode;
    }
    return exitCode;
}

void Launch::FinishOnline() {
    if (!onlineServices_) return;
    // The save and the score go before the end, a few seconds at most.
    onlineServices_->AtExit();
#ifndef HEXHUNT_WEB  // a page cannot wait here: its answers arrive only between its frames
    auto* fetcher =
        static_cast<LazyHttpClient*>(http_.get());  // the desktop's, made in ConfigureServices
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (onlineServices_->busy() && std::chrono::steady_clock::now() < until) {
        fetcher->WaitForAnswer(0.05);
        fetcher->Poll();
        onlineServices_->Poll();
    }
#endif
}

// A window the player moved, sized or made full screen comes back so at the next start
// (asked sizes, --size or a phone of the settings, win over it).
void Launch::RestoreWindowPlace() {
    std::optional<WindowPlace> kept =
        WindowPlace::Parse(SecuredPrefs::GetString(WindowPlace::profileKey, ""));
    if (!kept) return;
    // A place off every display (a display unplugged, a forged profile) would hide the window.
    std::vector<WindowPlace::Area> displays;
    for (const SdlPlatform::DisplayArea& d : platform_->UsableDisplays())
        displays.push_back({d.x, d.y, d.width, d.height});
    WindowPlace place = kept->Within(displays);
    if (place != *kept)
        Log::Info("Launch", "the window's kept place " + kept->Serialize() +
                                " does not fit a display; it opens at " + place.Serialize());
    platform_->SetWindowPlace(place.x, place.y, place.width, place.height, place.fullscreen);
}

void Launch::KeepWindowPlace() {
    WindowPlace p;
    // When the platform reports no place, nothing is written and the one stored earlier remains.
    if (platform_ && platform_->GetWindowPlace(p.x, p.y, p.width, p.height, p.fullscreen))
        SecuredPrefs::SetString(WindowPlace::profileKey, p.Serialize());
}

World& Launch::scene() const {
    assert(scene_ && "the scene exists after a successful Start");
    return *scene_;
}

SdlPlatform& Launch::platform() const {
    assert(platform_ && "the platform exists after a successful Start");
    return *platform_;
}

SqlitePreferences& Launch::profile() const {
    assert(profile_ && "the profile exists after a successful Start");
    return *profile_;
}

}  // namespace hh
