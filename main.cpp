// hexhunt: the command line, then the game's launch and its main loop.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Launch.h"

int main(int argc, char** argv) {
    // First, so a warning that arrives while the game starts does not end it.
    hh::Launch::InstallLowMemorySignal();
    hh::Launch::InstallTerminationSignal();
    hh::LaunchOptions options;
    if (auto exitCode = hh::CommandLine::Parse(argc, argv, options)) return *exitCode;
    hh::Launch launch(std::move(options));
    std::string error;
    if (!launch.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return launch.Run();
}
