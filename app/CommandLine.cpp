/*
 * Turns the program's arguments into a checked LaunchOptions. Parse binds the options to the
 * struct's fields, lets CLI11 convert and check the values, then finishes the two it holds as
 * plain text: the size, split into two numbers, and the script, loaded as a replay. An option that
 * is not given leaves its field at the struct's default, which Launch reads as "not asked for".
 * When Parse returns an exit code, the options may already be partly filled.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "app/Version.h"
#include "game/services/BuildSettings.h"
#include "game/state/CareerTables.h"

namespace hh {

namespace {

constexpr int levels = CareerTables::careerPathEdges.back();  // in each language's career

/// A number of seconds a frame may last: finite and within the range (CLI::Range lets NaN through).
CLI::Validator FrameTime(float low, float high) {
    // CLI11 takes an empty string from a check as acceptance and any other text as the error
    // message.
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            float value = 0;
            bool read = CLI::detail::lexical_cast(text, value);
            // Both limits are included. Text such as "inf" or "nan" may convert to a float, so a
            // successful read alone is not enough.
            if (read && std::isfinite(value) && value >= low && value <= high) return {};
            return "Value " + text + " is not a number of seconds from " +
                   CLI::detail::to_string(low) + " to " + CLI::detail::to_string(high);
        },
        "SECONDS");
}

/// A value that must not be empty (an empty folder name would silently mean the default).
const CLI::Validator NotEmpty(
    [](std::string& text) -> std::string {
        return text.empty() ? "a name is needed, not an empty text" : "";
    },
    "NOT EMPTY");

/// The options a run only needs for looking at one screen or popup.
void AddDevelopmentOptions(CLI::App& app, LaunchOptions& o) {
    // Launch::Run uses the code only when an online service was made, whose address may also come
    // from the settings.
    app.add_option(
           "--link-code", o.linkCode,
           "Enter this link code at start: the device joins its account (with --services-url)")
        ->check(NotEmpty);
    // excludes() looks the other option up by name at once and throws when it is missing, so
    // --autoplay must already be registered.
    app.add_option("--board", o.board, "Show the board screen at this level number (development)")
        ->check(CLI::Range(1, levels))
        ->excludes("--autoplay");
    app.add_option("--notify", o.notify,
                   "Show a notification of this kind over the main menu (development; a first "
                   "run's tutorial waits)")
        ->check(CLI::IsMember({"error", "warning", "info"}));
    // Launch::PutCareerAt stores the level minus one as the solved count: 1 means nothing solved,
    // levels + 1 the whole career solved.
    app.add_option(
           "--start-level", o.startLevel,
           "Put the career of the language in effect at this level before starting (development)")
        ->check(CLI::Range(1, levels + 1));
    app.add_option(
           "--popup", o.popup,
           "Open a shared popup over the main menu (development; a first run's tutorial waits)")
        ->check(CLI::IsMember({"no_left_hint", "no_left_pass", "no_left_dia", "no_left_spin",
                               "gain", "section_0", "section_1", "section_2", "section_3",
                               "section_4", "section_5", "section_6", "section_7", "language",
                               "rate", "loading", "leaderboard", "interstitial", "rewarded"}));
}

/// The options of a run: window, frames, time, files.
void AddRunOptions(CLI::App& app, LaunchOptions& o, std::string& size, std::string& script) {
    app.add_flag("--headless", o.headless,
                 "Run without a window or sound, with a fixed frame time");
    // Goes to a local of Parse with no check here; ParseSize judges it after the parse.
    app.add_option("--size", size, "Window size in pixels, WxH (default 540x960)");
    // Starting at 1 keeps the default -1, "until quit", out of reach of the command line.
    app.add_option("--frames", o.frames, "Stop after this many frames")
        ->check(CLI::Range(1L, long(INT_MAX)));
    // Zero is refused, as a fixedDt of 0 tells Launch::LoopOptions that no frame time was given.
    app.add_option("--fixed-dt", o.fixedDt,
                   "Every frame lasts this many seconds (default 1/60 when headless)")
        ->check(FrameTime(0.0001f, 0.3334f));
    app.add_option("--seed", o.seed, "Seed of the random source");
    app.add_option("--data-dir", o.dataDir,
                   "The player's data folder (default $XDG_DATA_HOME/hexhunt)")
        ->check(NotEmpty);
    app.add_option("--settings", o.settings, "Build settings file (default data/settings.json)")
        ->check(CLI::ExistingFile);
    app.add_option("--lang", o.lang, "Language at start")->check(CLI::IsMember({"en", "tr"}));
    app.add_option("--services-url", o.servicesUrl,
                   "The online service for this run (https://, or http:// to this machine), over "
                   "the settings' services.url")
        ->check([](const std::string& url) {
            return BuildSettings::RemoteUrlAllowed(url)
                       ? std::string()
                       : "an https:// address, or http:// to this machine";
        });
    app.add_option("--script", script, "Replay pointer, key and wait events from a file")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame")->check(NotEmpty);
    // 0 is a real request here; the player is left out only by the default -1, which cannot be
    // typed.
    app.add_option("--autoplay", o.autoplay,
                   "Let the built-in player play a first run's tutorial through, then solve N "
                   "career levels (all that "
                   "remain at most; 0: only the tutorial, when it is due, and stop)")
        ->check(CLI::Range(0, levels));
}

}  // namespace

bool CommandLine::ParseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& out) {
        // from_chars skips no spaces and reports empty or overflowing text in ec. Comparing end
        // refuses leftovers: "540x960x2" splits at the first x, and "960x2" stops after 960.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc{} && end == s.data() + s.size();
    };
    std::string_view all(text);
    int w = 0, h = 0;
    if (!number(all.substr(0, x), w) || !number(all.substr(x + 1), h)) return false;
    if (!LaunchOptions::WindowSideAllowed(w) || !LaunchOptions::WindowSideAllowed(h)) return false;
    // Written only once both sides have passed, so a refused text leaves the caller's values
    // alone.
    width = w;
    height = h;
    return true;
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, LaunchOptions& o) {
    CLI::App app{"hexhunt: a word hunt on hexagonal letter tiles"};
    app.set_version_flag("--version", Version::Line(), "Print the version and exit");
    std::string size, script;
    // Must come before AddDevelopmentOptions, whose --board refers to --autoplay.
    AddRunOptions(app, o, size, script);
    AddDevelopmentOptions(app, o);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive here as exceptions too. exit() prints the text or the error
        // and gives 0 for those two; the library's various error codes all become 2.
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (!size.empty() && !ParseSize(size, o.width, o.height)) {
        std::fprintf(stderr,
                     "--size: expected WxH with sides from %d to %d, such as 540x960, got \"%s\"\n",
                     LaunchOptions::minWindowSide, LaunchOptions::maxWindowSide, size.c_str());
        return 2;
    }
    if (!script.empty()) {
        std::string error;
        // Loaded before anything starts, so an unreadable script ends the run with a message and
        // no window opens.
        o.script = ReplayScript::Load(script, error);
        if (!o.script) {
            std::fprintf(stderr, "--script: %s\n", error.c_str());
            return 2;
        }
    }
    return std::nullopt;
}

}  // namespace hh
