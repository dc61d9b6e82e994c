#pragma once
// Facts about the device the game runs on, and the few things it may change:
// quality level, screen resolution, frame rate, multitouch and screen sleep. The
// platform fills the facts at start and honours the settings every frame.
#include <functional>
#include <string>

namespace hh {

class Device {
public:
    /// The system language as a two-letter code ("en", "tr", ...).
    static inline std::string systemLanguage = "en";
    /// Total system memory in megabytes.
    static inline int totalMemoryMB = 4096;

    /// Quality level 0 (lowest) to 2: lower levels draw sprites with less detail and
    /// without shadows.
    static int qualityLevel() { return quality_; }
    static void SetQualityLevel(int level) { quality_ = level < 0 ? 0 : (level > 2 ? 2 : level); }
    /// Texture detail of the current level: 0.5, 0.75 or 1.
    static float detail() { return quality_ <= 0 ? 0.5f : (quality_ == 1 ? 0.75f : 1.0f); }

    /// Frames a second the main loop aims at.
    static inline int targetFrameRate = 60;
    /// More than one finger at a time; when off only the first finger down counts.
    static inline bool multiTouchEnabled = false;
    /// The screen never dims or sleeps while the game runs.
    static inline bool screenNeverSleeps = false;

    /// Asks the platform for another screen resolution (set by the platform): the game is
    /// then drawn at that many pixels and scaled to fill the screen. On a desktop the window
    /// keeps its size and state, and the frame stays at that fraction of it when it is resized.
    static inline std::function<void(int width, int height, bool fullScreen)> setResolution;

private:
    static inline int quality_ = 2;
};

}  // namespace hh
