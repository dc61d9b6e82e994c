#pragma once
// What a backend gives the runtime: input, a place to draw, text, sound and a
// clock for the main loop. The SDL backend serves a window; the headless one
// draws offscreen without sound.
#include <string>

#include "engine/math/Vec.h"

namespace hh {

class Scene;
class FontRasterizer;
class AudioDevice;

class Platform {
public:
    virtual ~Platform() = default;
    /// Moves pending input into the scene; false once the user asked to quit.
    virtual bool PumpEvents(Scene& scene) = 0;
    /// Draws the scene's draw list and shows it.
    virtual void Present(Scene& scene) = 0;
    /// Draws the scene's draw list and writes it as a PNG; false on failure.
    virtual bool SaveScreenshot(Scene& scene, const std::string& path) = 0;
    /// Drawable size in pixels.
    virtual Vec2 ScreenSize() const = 0;
    /// Seconds since some fixed moment (only the main loop reads this).
    virtual double Now() const = 0;
    /// Sleeps for the rest of a frame when running in real time.
    virtual void Sleep(double seconds) = 0;
    virtual FontRasterizer* Fonts() = 0;
    virtual AudioDevice* Audio() = 0;
    /// Text for the system clipboard; false when there is none.
    virtual bool SetClipboard(const std::string& text) = 0;
};

}  // namespace hh
