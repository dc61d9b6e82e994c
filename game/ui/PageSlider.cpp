#include "game/ui/PageSlider.h"

#include "game/state/Global.h"

namespace hh {

void PageSlider::Awake() { swipeThreshold = float(Global::screenWidth() / 3); }

void PageSlider::CalculateX(float dir) {
    int pages = int(changers.size());
    auto press = [this](int page) {
        if (Button* b = changers[size_t(page)].get()) b->Press();
    };
    if (dir > swipeThreshold) {
        if (currentPage + 1 < pages) press(++currentPage);
        else currentPage = pages - 1;
    } else if (dir < -swipeThreshold) {
        if (currentPage - 1 >= 0) press(--currentPage);
        else currentPage = 0;
    }
}

}  // namespace hh
