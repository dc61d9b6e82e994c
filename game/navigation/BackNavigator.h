#pragma once
// A drag area that goes back on a rightward swipe: a drag that ends to the right of
// where the finger was pressed, by any distance, plays the back sound and presses the
// shortcut button (the screen's own back). A leftward drag, or one that ends where it
// began, does nothing.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Button.h"

namespace hh {

class BackNavigator : public Component,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    Ref<Button> shortcutButton;
    float startX = 0;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData& data) override;
};

}  // namespace hh
