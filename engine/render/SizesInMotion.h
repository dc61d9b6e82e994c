#pragma once
// A picture that grows or shrinks in an animation (a tile flying to its cell, its
// letter) is asked for at a new pixel size every frame, and rendering each size
// costs more than the rest of the frame. The sprite and text caches ask this class,
// on a miss, whether to render the size or to draw the nearest size they hold,
// stretched: a size is borrowed while its family (the same picture at any size) has
// missed in one of the two frames before, until the size has been asked for in
// `settleFrames` frames in a row; then the motion is over and it gets its own texture.
// What a screen shows when it appears is rendered at once, at its own sizes.
#include <string>
#include <unordered_map>

namespace hh {

class SizesInMotion {
public:
    explicit SizesInMotion(long settleFrames = 3) : settleFrames_(settleFrames) {}

    /// Notes that `key` of `family` missed in `frame`; true when the cache should
    /// draw a size it has instead of rendering this one.
    bool Borrow(const std::string& family, const std::string& key, long frame);
    /// Forgets families and sizes not asked for in the last few frames.
    void Forget(long frame);

private:
    struct Misses {
        long last = -10, before = -10;  // the frame of the last miss, and of the one before it
    };
    struct Run {
        long first = 0, last = -10;  // frames in a row a size was asked for
    };
    std::unordered_map<std::string, Misses> families_;
    std::unordered_map<std::string, Run> runs_;
    long settleFrames_;
};

}  // namespace hh
