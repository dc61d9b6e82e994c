#pragma once
// The game's command line: every option, its check and its help text.
#include <optional>

#include "app/LaunchOptions.h"

namespace hh {

class CommandLine {
public:
    /// Reads the arguments into `options`. Returns the exit code when the run ends here
    /// (0 after --help, 2 after a message on standard error), nothing when the game starts.
    static std::optional<int> Parse(int argc, const char* const* argv, LaunchOptions& options);

    /// Reads WxH within the window limits; false when it is anything else.
    static bool ParseSize(const std::string& text, int& width, int& height);
};

}  // namespace hh
