#pragma once
// The player's data folder: $XDG_DATA_HOME/hexhunt (else ~/.local/share/hexhunt, as
// the XDG base directories ask, which also ignore a relative $XDG_DATA_HOME), or the
// folder given on the command line. It holds the profile database and the
// cache folder "CachedData".
#include <string>

namespace hh {

class DataFolder {
public:
    /// The folder to use for `requested` (empty = the default), created if missing.
    /// Returns empty and sets error when it cannot be created.
    static std::string Prepare(const std::string& requested, std::string& error);
    static std::string DefaultPath();
    /// The default for these values of $XDG_DATA_HOME and $HOME (null: unset).
    static std::string DefaultPathFor(const char* xdgDataHome, const char* home);
};

}  // namespace hh
