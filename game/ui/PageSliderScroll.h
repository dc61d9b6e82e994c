#pragma once
// The swipe area of one page: each time the page is shown it tells its slider (found in
// its parents) that this page is in front, and a drag across it ends in the slider's
// CalculateX with the swipe's start x minus its end x.
#include "engine/input/PointerHandlers.h"
#include "game/ui/PageSlider.h"

namespace hh {

class PageSliderScroll : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    int pageIndex = 0;  // editor value: the page it belongs to
    float startX = 0;
    Ref<PageSlider> sliderControl;

    void Awake() override;
    void OnEnable() override;
    void OnBeginDrag(PointerEventData& e) override { startX = e.pressPosition.x; }
    void OnDrag(PointerEventData&) override {}  // the swipe counts at its end only
    void OnEndDrag(PointerEventData& e) override;
};

}  // namespace hh
