// hexhunt: command line, backend choice, scene, main loop.
#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <string>
#include <vector>

#include "engine/app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/app/BuildSettings.h"
#include "engine/app/Application.h"
#include "game/app/Language.h"
#include "game/app/Maintainer.h"
#include "game/app/PushRegistration.h"
#include "game/feedback/Nohut.h"
#include "game/puzzle/AutoPlayer.h"
#include "game/puzzle/content/CareerLoader.h"
#include "game/puzzle/content/ContentGetter.h"
#include "game/state/SecuredPrefs.h"
#include "game/state/Global.h"
#include "platform/device/AssetsFolder.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DesktopLinks.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/sdl/SdlPlatform.h"
#include "scene/GameScene.h"
#include "scene/puzzle/BoardScreen.h"

namespace {

struct Options {
    bool headless = false;
    std::string size;
    long frames = -1;
    float fixedDt = 0;
    unsigned seed = 1;
    std::string dataDir, settings, lang, script, screenshot, notify, popup;
    int autoplay = -1;
    int board = 0;
    int startLevel = 0;
};

/// Parses WxH; false when it is not two positive numbers.
bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc{} && end == s.data() + s.size();
    };
    std::string_view all(text);
    return number(all.substr(0, x), w) && number(all.substr(x + 1), h) && w >= 100 && h >= 100 && w <= 8192 &&
           h <= 8192;
}

/// The board screen on the career content, or the content error screen.
void BuildBoard(hh::Scene& scene, int levelNumber) {
    std::string error;
    auto content = hh::CareerLoader::LoadFile(hh::AssetsFolder::File("content/career.json"), error,
                                              hh::Global::tempClientLanguage);
    if (!content) {
        hh::Log::Error("Main", error);
        hh::BoardScreen::BuildError(scene, error);
        return;
    }
    hh::BoardScreen::Build(scene, std::move(*content), levelNumber - 1);
}

/// The game on the career of its language (another is read when the player switches),
/// or the content error screen.
void BuildGame(hh::Scene& scene) {
    std::string error;
    std::string path = hh::AssetsFolder::File("content/career.json");
    auto content = hh::CareerLoader::LoadFile(path, error, hh::Global::tempClientLanguage);
    if (!content) {
        hh::Log::Error("Main", error);
        hh::BoardScreen::BuildError(scene, error);
        return;
    }
    hh::GameScene::Build(scene, std::move(*content));
    if (auto* getter = hh::ContentGetter::Instance)
        getter->loadCareer = [path](const std::string& language, hh::DMCareer& into) {
            std::string problem;
            auto loaded = hh::CareerLoader::LoadFile(path, problem, language);
            if (!loaded) {
                hh::Log::Error("Main", problem);
                return false;
            }
            into = std::move(language == hh::Global::languages[0] ? loaded->careerEN : loaded->careerTR);
            return true;
        };
}

/// The notifications the game raises, one of each kind, for looking at the card.
void ShowNotification(const std::string& kind) {
    using N = hh::Nohut;
    N* nohut = N::Instance;
    if (!nohut) return;
    if (kind == "error")
        nohut->Notification(N::NotificationType::Error, hh::Language::Get("error"),
                            hh::Language::Get("career_same_word"), N::NotificationImageType::Error);
    else if (kind == "warning")
        nohut->Notification(N::NotificationType::Warning, hh::Language::Get("warning"),
                            hh::Language::Get("low_memory_device"), N::NotificationImageType::User);
    else
        nohut->Notification(N::NotificationType::Info, hh::Language::Get("info"),
                            hh::Language::Get("info_progress_safe"), N::NotificationImageType::User);
}

/// One of the shared popups, opened as the game would open it (for looking at it).
void ShowPopup(const std::string& name) {
    hh::Maintainer* m = hh::Maintainer::Instance;
    if (!m) return;
    if (name.rfind("no_left_", 0) == 0) {
        std::string need = name.substr(8);
        m->NoLeftPopup(true, need, need == "pass" ? "" : need == "dia" ? "diamond" : need == "spin" ? "spin_remaining" : need);
    } else if (name == "gain") {
        m->RemoveGainedItems();
        m->GainedAnItem("diamond", 100);
        m->GainedAnItem("hint", 2);
        m->GainedAnItem("spin_remaining", 1);
    } else if (name.rfind("section_", 0) == 0) {
        m->NewMapPopup(true, std::stoi(name.substr(8)));
    } else if (name == "language") {
        m->LanguageSelectPopup(true);
    } else if (name == "rate") {
        m->RateUsPopup();
    } else if (name == "loading") {
        m->Loading(true);
    } else if (name == "leaderboard") {
        m->OpenLeaderboard();
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"hexhunt: a word hunt on hexagonal letter tiles"};
    Options o;
    app.add_flag("--headless", o.headless, "Run without a window or sound, with a fixed frame time");
    app.add_option("--size", o.size, "Window size in pixels, WxH (default 540x960)");
    app.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    app.add_option("--fixed-dt", o.fixedDt, "Every frame lasts this many seconds (default 1/60 when headless)")
        ->check(CLI::Range(0.0001f, 0.3334f));
    app.add_option("--seed", o.seed, "Seed of the random source");
    app.add_option("--data-dir", o.dataDir, "The player's data folder (default $XDG_DATA_HOME/hexhunt)");
    app.add_option("--settings", o.settings, "Build settings file (default data/settings.json)")->check(CLI::ExistingFile);
    app.add_option("--lang", o.lang, "Language at start")->check(CLI::IsMember({"en", "tr"}));
    app.add_option("--script", o.script, "Replay pointer, key and wait events from a file")->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame");
    app.add_option("--autoplay", o.autoplay, "Let the built-in player solve N career levels")->check(CLI::NonNegativeNumber);
    app.add_option("--board", o.board, "Show the board screen at this level number (development)")
        ->check(CLI::PositiveNumber);
    app.add_option("--notify", o.notify, "Show a notification of this kind over the first screen (development)")
        ->check(CLI::IsMember({"error", "warning", "info"}));
    app.add_option("--start-level", o.startLevel,
                   "Put the career of the language in effect at this level before starting (development)")
        ->check(CLI::Range(1, 1501));
    app.add_option("--popup", o.popup, "Open a shared popup over the main menu (development)")
        ->check(CLI::IsMember({"no_left_hint", "no_left_pass", "no_left_dia", "no_left_spin", "gain", "section_0",
                               "section_1", "section_2", "section_3", "section_4", "section_5", "section_6",
                               "section_7", "language", "rate", "loading", "leaderboard"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }

    hh::SdlConfig config;
    config.headless = o.headless;
    if (!o.size.empty() && !ParseSize(o.size, config.width, config.height)) {
        std::fprintf(stderr, "--size: expected WxH such as 540x960, got \"%s\"\n", o.size.c_str());
        return 2;
    }
    hh::ReplayScript script;
    if (!o.script.empty()) {
        std::string error;
        auto loaded = hh::ReplayScript::Load(o.script, error);
        if (!loaded) {
            std::fprintf(stderr, "--script: %s\n", error.c_str());
            return 2;
        }
        script = std::move(*loaded);
    }
    std::string error;
    std::string dataDir = hh::DataFolder::Prepare(o.dataDir, error);
    if (dataDir.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto settings = hh::BuildSettings::Load(
        o.settings.empty() ? hh::AssetsFolder::File("settings.json") : o.settings, error);
    if (!settings) {
        std::fprintf(stderr, "settings: %s\n", error.c_str());
        return 1;
    }
    hh::DesktopDevice::Detect(settings->systemLanguage, settings->totalMemoryMB);
    // A phone's screen from the settings stands in for the window's default size.
    if (o.size.empty() && settings->screenWidth && settings->screenHeight) {
        config.width = *settings->screenWidth;
        config.height = *settings->screenHeight;
    }
    auto profile = hh::SqlitePreferences::Open(dataDir + "/profile.db", error);
    if (!profile) {
        std::fprintf(stderr, "the profile cannot be kept in %s: %s\n", dataDir.c_str(), error.c_str());
        return 1;
    }
    hh::SecuredPrefs::Configure(profile.get(), settings->passPhrase, settings->salt);
    hh::PushRegistration::configuredAppId = settings->pushAppId;
    hh::Maintainer::leaderboardId = settings->leaderboardId;
    hh::Maintainer::legalPagesBaseUrl = settings->legalPagesBaseUrl;
    hh::Maintainer::storePackageId = settings->storePackageId;
    hh::LocalGameServices::SignIn signIn = hh::LocalGameServices::SignIn::Succeed;
    hh::LocalGameServices::ParseSignIn(settings->signIn, signIn);
    hh::LocalGameServices gameServices(profile->handle(), signIn, settings->playerName);
    hh::GameServices::SetActive(&gameServices);
    hh::Random::InitState(o.seed);
    hh::Language::SetResourceRoot(hh::AssetsFolder::Path());

    auto platform = hh::SdlPlatform::Create(config, error);
    if (!platform) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Only the legal pages and the store are ever opened; a headless run opens no browser.
    std::vector<std::string> linkBases = {"market://"};
    if (!settings->legalPagesBaseUrl.empty()) linkBases.push_back(settings->legalPagesBaseUrl);
    hh::DesktopLinks links(platform.get(), linkBases, o.headless ? "" : "xdg-open");
    hh::Application::SetServices(&links);
    // SIGUSR1 stands in for a phone's low-memory warning: kill -USR1 <pid> to try it.
    struct sigaction lowMemory {};
    lowMemory.sa_handler = [](int) { hh::Application::RequestLowMemoryWarning(); };
    sigemptyset(&lowMemory.sa_mask);
    sigaction(SIGUSR1, &lowMemory, nullptr);
    int exitCode = 0;
    {
        hh::Time::Reset();
        hh::Scene scene;
        scene.SetFonts(platform->Fonts());
        scene.SetAudio(platform->Audio());
        scene.SetScreenSize(platform->ScreenSize());
        hh::Global::EnsureInitialized();
        scene.SetScreenSize(platform->ScreenSize());  // a low-memory device may have changed it
        // --lang switches as the language popup would; otherwise the stored (or device) language.
        if (!o.lang.empty()) hh::Language::SwitchLanguage(o.lang);
        else hh::Language::EnsureInitialized();
        if (o.startLevel > 0) {
            if (hh::Global::tempClientLanguage == "tr") hh::Global::setCareer_level_real_tr(o.startLevel - 1);
            else hh::Global::setCareer_level_real_en(o.startLevel - 1);
        }
        if (o.board > 0) BuildBoard(scene, o.board);
        else BuildGame(scene);
        if (!o.notify.empty()) ShowNotification(o.notify);
        hh::AutoPlayer* player = nullptr;
        if (o.autoplay >= 0 && o.board == 0) {
            player = hh::GameScene::AttachAutoPlayer(scene, o.autoplay);
            if (!player) exitCode = 1;  // the content did not load: the error is on screen and in the log
            // The player reports progress; errors still stop it. HEXHUNT_VERBOSE=1 keeps the log.
            if (!std::getenv("HEXHUNT_VERBOSE")) hh::Log::SetQuiet(true);
        }

        hh::RunOptions run;
        run.frames = o.frames;
        run.fixedDelta = o.fixedDt > 0 ? o.fixedDt : (o.headless ? 1.0f / 60.0f : 0.0f);
        run.present = !o.headless;
        run.screenshot = o.screenshot;
        run.script = o.script.empty() ? nullptr : &script;
        if (o.headless && o.frames < 0 && !run.script && !player) run.frames = 60;  // a headless run ends by itself
        if (run.script && o.frames < 0)
            run.afterFrame = [&script](long) { return !script.finished(); };
        if (!o.popup.empty()) {
            // After the launch sequence has run (its first frame), as a screen of the game would.
            auto keepGoing = run.afterFrame;
            run.afterFrame = [keepGoing, popup = o.popup](long frame) {
                if (frame == 2) ShowPopup(popup);
                return keepGoing ? keepGoing(frame) : true;
            };
        }
        auto started = std::chrono::steady_clock::now();
        hh::RunResult result = hh::Runner::Run(*platform, scene, run);
        if (!result.screenshotsOk) exitCode = 1;
        if (player) {
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::printf("autoplay: %s; %ld frames in %.1f s (%.0f frames a second)\n", player->Summary().c_str(),
                        result.frames, seconds, seconds > 0 ? double(result.frames) / seconds : 0.0);
            if (player->failed || !player->finished) exitCode = 1;
        }
        hh::Log::Info("Main", "ran " + std::to_string(result.frames) + " frames");
    }
    hh::Application::SetServices(nullptr);
    hh::GameServices::SetActive(nullptr);
    hh::SecuredPrefs::Configure(nullptr, {}, {});  // the profile closes with the database
    return exitCode;
}
