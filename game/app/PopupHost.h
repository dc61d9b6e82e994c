#pragma once
// How a modal popup takes the screen: the top-order canvas shows while any popup on it
// is open, the layers below it stop taking input while one is open, and the popup
// itself is shown or hidden last.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace hh {

class PopupHost {
public:
    static void Show(GameObject* topOrder, const std::vector<Ref<CanvasGroup>>& layers,
                     GameObject* popup, bool willOpen);
    static void SetLayersInput(const std::vector<Ref<CanvasGroup>>& layers, bool takesInput);
    /// Closing hides the canvas only when the popup that is closing is the last one shown
    /// on it (it is still active then: it is hidden after this call).
    static void TopOrderCanvas(GameObject* canvas, bool willOpen);
};

}  // namespace hh
