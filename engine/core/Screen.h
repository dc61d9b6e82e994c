#pragma once
// The screen as game code reads it: size in pixels. The scene sets it whenever the
// window size changes.
namespace hh {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void Set(int w, int h) {
        width_ = w;
        height_ = h;
    }
    /// Dots per inch; 160 (one pixel a density-independent point) unless the platform says.
    static float dpi() { return dpi_; }
    static void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 160; }

private:
    static inline int width_ = 540, height_ = 960;
    static inline float dpi_ = 160;
};

}  // namespace hh
