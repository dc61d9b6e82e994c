#include "game/app/TallScreenAnchor.h"

#include "game/state/Global.h"

namespace hh {

void TallScreenAnchor::Start() {
    GameObject* self = thisRect.get();
    GameObject* reference = overYRectTransform.get();
    if (Global::isTallScreen() && self && reference)
        self->transform().setAnchoredPosition(reference->transform().anchoredPosition());
}

}  // namespace hh
