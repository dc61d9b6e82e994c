#pragma once
// A row of page buttons switched by horizontal swipes: a swipe longer than a third of
// the screen's width (of the game's column on a wider window) presses the button of the next page
// (to the left) or the one before (to the right); past the first or last page nothing is pressed.
// The buttons switch the pages themselves and tell the slider through ChangePage, so taps keep it
// in step.
#include <vector>

#include "engine/ui/Button.h"

namespace hh {

class PageSlider : public Component {
public:
    int currentPage = 0;
    float swipeThreshold = 300;         // screen pixels; a third of the screen's width once created
    std::vector<Ref<Button>> changers;  // one per page, in page order

    void Awake() override;
    /// A swipe ended: `dir` is its start x minus its end x (> 0: to the left).
    void CalculateX(float dir);
    /// Bound to the page buttons.
    void ChangePage(int _page) { currentPage = _page; }

private:
    /// The screen's width in pixels, or the game's column where the window is wider.
    static int SwipeWidth();
};

}  // namespace hh
