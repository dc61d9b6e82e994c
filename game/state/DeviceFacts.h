#pragma once
// What the game finds out about the device at start: its language, the screen (the
// settings may stand in for a phone's), a low-memory device (drawn at a smaller
// resolution and plainer quality) and a tall screen. The first read of any runs the
// finding out, so nothing reads them unset (once a session: a new one finds them out
// again). Tests may write through the reference.
#include <string>

namespace hh {

class DeviceFacts {
public:
    static std::string& defaultClientLanguage();
    static std::string& platform();
    static int& screenWidth();
    static int& screenHeight();
    static bool& isLowMemoryDevice();
    /// The smallest text, in screen pixels, on a low-memory device (drawn at a reduced resolution).
    static constexpr int lowMemoryTextPixels = 11;
    static bool& isTallScreen();
    /// The band a tall phone's status bar and camera take at the top, in canvas units.
    static constexpr float notchInset = 64;

    /// Finds the facts out: runs once, at the first read of one (or when the launch calls
    /// it, to have its log lines at start-up).
    static void EnsureInitialized();
    /// Forgets the facts of this session; the next read finds them out again (the screen
    /// or the device's language changed).
    static void FindOutAgain();

private:
    struct Found;
    static Found& Stored();  // as it is
    static Found& Facts();   // found out first
};

}  // namespace hh
