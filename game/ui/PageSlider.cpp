#include "game/ui/PageSlider.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/state/DeviceFacts.h"

namespace hh {

int PageSlider::SwipeWidth() {
    // A window wider than the game's portrait column (a desktop) counts the column only:
    // a third of the window could be longer than the pages themselves.
    float column = Canvas::referenceResolution.x *
                   Canvas::ScaleFor({float(Screen::width()), float(Screen::height())});
    return std::min(DeviceFacts::screenWidth(), int(column));
}

void PageSlider::Awake() { swipeThreshold = float(SwipeWidth() / 3); }

void PageSlider::CalculateX(float dir) {
    swipeThreshold = float(SwipeWidth() / 3);  // the window may have changed its size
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
