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

private:
    static inline int width_ = 540, height_ = 960;
};

}  // namespace hh
