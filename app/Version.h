#pragma once
// The game's version, from one place: CMake's project version, and, when the game
// was built from a git checkout, the checkout's description (`git describe`), both
// written into a generated header at every build (dist/cmake/WriteVersion.cmake).

namespace hh {

class Version {
public:
    /// The project version alone, "0.1.0": the settings screen and the package show it.
    static const char* Number();
    /// What `hexhunt --version` prints: "hexhunt 0.1.0", followed by " (git v0.1.0-4-g1a2b3c4)"
    /// when built from a checkout (with "-dirty" when it had uncommitted changes).
    static const char* Line();
};

}  // namespace hh
