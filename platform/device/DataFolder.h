#pragma once
// The player's data folder: $XDG_DATA_HOME/hexhunt (else ~/.local/share/hexhunt),
// or the folder given on the command line. It holds the profile database and the
// cache folder "CachedData".
#include <string>

namespace hh {

class DataFolder {
public:
    /// The folder to use for `requested` (empty = the default), created if missing.
    /// Returns empty and sets error when it cannot be created.
    static std::string Prepare(const std::string& requested, std::string& error);
    static std::string DefaultPath();
};

}  // namespace hh
