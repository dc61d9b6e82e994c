#pragma once
// Scene bindings for a press and a click on an object that is not a button (a
// board's background): the handlers run in the order they were added.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"

namespace hh {

class PointerTrigger : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    Event<> onPointerDown, onPointerClick;
    void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerClick(PointerEventData&) override { onPointerClick.Invoke(); }
};

}  // namespace hh
