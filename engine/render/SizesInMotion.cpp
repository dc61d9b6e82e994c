/*
 * Records in which frames families and sizes missed, so that Borrow can tell motion from a new
 * picture.
 */
#include "engine/render/SizesInMotion.h"

namespace hh {

bool SizesInMotion::Borrow(const std::string& family, const std::string& key, long frame) {
    Misses& misses = families_[family];
    if (misses.last != frame) {
        misses.before = misses.last;
        misses.last = frame;
    }
    if (misses.before < frame - 2) return false;  // not in motion: a new picture, rendered now
    Run& run = runs_[key];
    if (run.last < frame - 1) run.first = frame;
    run.last = frame;
    // With settleFrames_ = 3, a run starting in frame 11 borrows in 11 and 12 and renders in 13.
    return frame - run.first + 1 < settleFrames_;
}

void SizesInMotion::Forget(long frame) {
    std::erase_if(families_, [frame](const auto& f) { return f.second.last < frame - 2; });
    std::erase_if(runs_, [frame](const auto& r) { return r.second.last < frame - 1; });
}

}  // namespace hh
