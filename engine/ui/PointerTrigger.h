#pragma once
// Scene bindings for a press, a release and a click on an object (a board's
// background, a control that repeats while held): the handlers run in the order
// they were added. The release comes to the pressed object wherever the finger is.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"

namespace hh {

class PointerTrigger : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    Event<> onPointerDown, onPointerUp, onPointerClick;
    void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerClick(PointerEventData&) override { onPointerClick.Invoke(); }
};

}  // namespace hh
