#pragma once
// A picture that grows or shrinks in an animation (a tile flying to its cell, its
// letter) is asked for at a new pixel size every frame, and rendering each size
// costs more than the rest of the frame. The sprite and text caches ask this class,
// on a miss, whether to render the size or to draw the nearest size they hold,
// stretched: a size is borrowed while its family (the same picture at any size) has
// missed in one of the two frames before, until the size has been asked for in
// `settleFrames` frames in a row; then the motion is over and it gets its own texture.
// What a screen shows when it appears is rendered at once, at its own sizes.
#include <functional>
#include <unordered_map>

namespace hh {

template <class Key, class Hash = std::hash<Key>>
class SizesInMotion {
public:
    explicit SizesInMotion(long settleFrames = 3) : settleFrames_(settleFrames) {}

    /// Notes that `key` of `family` missed in `frame`; true when the cache should
    /// draw a size it has instead of rendering this one.
    bool Borrow(const Key& family, const Key& key, long frame) {
        Misses& misses = families_[family];
        if (misses.last != frame) {
            misses.before = misses.last;
            misses.last = frame;
        }
        if (misses.before < frame - 2) return false;  // not in motion: a new picture, rendered now
        Run& run = runs_[key];
        if (run.last < frame - 1) run.first = frame;
        run.last = frame;
        return frame - run.first + 1 < settleFrames_;
    }

    /// Forgets families and sizes not asked for in the last few frames.
    void Forget(long frame) {
        std::erase_if(families_, [frame](const auto& f) { return f.second.last < frame - 2; });
        std::erase_if(runs_, [frame](const auto& r) { return r.second.last < frame - 1; });
    }

private:
    struct Misses {
        long last = -10, before = -10;  // the frame of the last miss, and of the one before it
    };
    struct Run {
        long first = 0, last = -10;  // frames in a row a size was asked for
    };
    std::unordered_map<Key, Misses, Hash> families_;
    std::unordered_map<Key, Run, Hash> runs_;
    long settleFrames_;
};

}  // namespace hh
