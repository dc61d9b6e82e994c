#pragma once
// Facts about the device the game runs on, and the few things it may change:
// quality level, screen resolution, frame rate, multitouch and screen sleep. The
// platform fills the facts at start and honours the settings every frame.
#include <functional>
#include <string>
#include "engine/core/Session.h"

namespace hh {

class Device {
public:
    /// Quality level 0 (lowest) to 2: lower levels draw sprites with less detail and
    /// without shadows.
    static int qualityLevel() { return quality().quality_; }
    static void SetQualityLevel(int level) {
        quality().quality_ = level < 0 ? 0 : (level > 2 ? 2 : level);
    }
    /// Texture detail of the current level: 0.5, 0.75 or 1.
    static float detail() {
        return quality().quality_ <= 0 ? 0.5f : (quality().quality_ == 1 ? 0.75f : 1.0f);
    }

private:
    /// What a session holds of this class.
    struct Quality {
        int quality_ = 2;
    };
    static Quality& quality() { return Session::Part<Quality>(); }

public:
    /// What a session holds of this class.
    struct Facts {
        /// The system language as a two-letter code ("en", "tr", ...).
        std::string systemLanguage = "en";
        /// Total system memory in megabytes.
        int totalMemoryMB = 4096;
        /// Frames a second the main loop aims at.
        int targetFrameRate = 60;
        /// More than one finger at a time; when off only the first finger down counts.
        bool multiTouchEnabled = false;
        /// The screen never dims or sleeps while the game runs.
        bool screenNeverSleeps = false;
        /// Asks the platform for another screen resolution (set by the platform): the game is
        /// then drawn at that many pixels and scaled to fill the screen. On a desktop the window
        /// keeps its size and state, and the frame stays at that fraction of it when it is resized.
        std::function<void(int width, int height, bool fullScreen)> setResolution;
    };
    static Facts& facts() { return Session::Part<Facts>(); }
};

}  // namespace hh
