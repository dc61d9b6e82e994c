// hexhunt: the command line, then the game's launch and its main loop.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Launch.h"

#ifdef HEXHUNT_WEB
#include <emscripten.h>

#include <memory>

#include "engine/frame/World.h"
#include "platform/device/DataFolder.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/web/WebStorage.h"

namespace {

// In a browser the page owns the loop: it calls a frame at each of its own, and main()
// returns at once. The game starts once the player's data has been read in.
struct BrowserGame {
    hh::LaunchOptions options;
    std::unique_ptr<hh::Launch> launch;
    hh::RunOptions run;
    std::unique_ptr<hh::Runner> runner;
};

// EM_ASM bodies are JavaScript, laid out by hand.
// clang-format off
void BrowserFrame(void* arg) {
    auto& game = *static_cast<BrowserGame*>(arg);
    if (!game.launch) {
        if (!hh::WebStorage::ready()) return;  // the page's IndexedDB is still being read
        game.launch = std::make_unique<hh::Launch>(std::move(game.options));
        std::string error;
        if (!game.launch->Start(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            EM_ASM({ if (Module.onGameError) Module.onGameError(UTF8ToString($0)); }, error.c_str());
            emscripten_cancel_main_loop();
            return;
        }
        game.run = game.launch->LoopOptions();
        game.runner = std::make_unique<hh::Runner>(game.launch->platform(), game.launch->scene(), game.run);
    }
    double began = emscripten_get_now();
    bool going = game.runner->Frame();
    hh::WebStorage::AfterFrame();
    // What a frame costs the game, for the page's benchmark when it listens.
    EM_ASM({ if (Module.hexhuntFrameTimes) Module.hexhuntFrameTimes.push($0); }, emscripten_get_now() - began);
    if (game.runner->frames() == 1) EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
    if (going) return;
    game.runner->Finish();
    hh::WebStorage::Sync();
    emscripten_cancel_main_loop();
    EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });
}
// clang-format on

}  // namespace
#endif

int main(int argc, char** argv) {
    // First, so a warning that arrives while the game starts does not end it.
    hh::Launch::InstallLowMemorySignal();
    hh::Launch::InstallTerminationSignal();
    hh::LaunchOptions options;
    if (auto exitCode = hh::CommandLine::Parse(argc, argv, options)) return *exitCode;
#ifdef HEXHUNT_WEB
    hh::WebStorage::Mount(options.dataDir.empty() ? hh::DataFolder::DefaultPath()
                                                  : options.dataDir);
    auto* game =
        new BrowserGame{std::move(options), nullptr, {}, nullptr};  // lives as long as the page
    emscripten_set_main_loop_arg(BrowserFrame, game, 0, false);
    return 0;
#else
    hh::Launch launch(std::move(options));
    std::string error;
    if (!launch.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return launch.Run();
#endif
}
