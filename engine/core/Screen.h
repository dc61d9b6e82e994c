#pragma once
#include "engine/core/Session.h"
// The screen as game code reads it: size in pixels. The scene sets it whenever the
// window size changes.
namespace hh {

class Screen {
public:
    static int width() { return size().width_; }
    static int height() { return size().height_; }
    static void Set(int w, int h) {
        size().width_ = w;
        size().height_ = h;
    }
    /// Dots per inch; 160 (one pixel a density-independent point) unless the platform says.
    static float dpi() { return size().dpi_; }
    static void SetDpi(float dpi) { size().dpi_ = dpi > 0 ? dpi : 160; }

private:
    /// What a session holds of this class.
    struct Size {
        int width_ = 540, height_ = 960;
        float dpi_ = 160;
    };
    static Size& size() { return Session::Part<Size>(); }
};

}  // namespace hh
