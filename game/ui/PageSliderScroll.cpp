/*
 * Reports its page and its finished drags to the slider Awake looked up; with none found, both
 * handlers do nothing.
 */
#include "game/ui/PageSliderScroll.h"

#include "engine/core/GameObject.h"

namespace hh {

void PageSliderScroll::Awake() { sliderControl = gameObject()->GetComponentInParent<PageSlider>(); }

void PageSliderScroll::OnEnable() {
    if (PageSlider* s = sliderControl.get()) s->currentPage = pageIndex;
}

void PageSliderScroll::OnEndDrag(PointerEventData& e) {
    if (PageSlider* s = sliderControl.get()) s->CalculateX(startX - e.position.x);
}

}  // namespace hh
