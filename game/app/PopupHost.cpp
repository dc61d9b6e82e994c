/*
 * Opens or closes a modal popup in one call. On closing, the popup must be hidden last, because
 * the canvas decides whether to hide by counting its active children, the closing popup still
 * among them.
 */
#include "game/app/PopupHost.h"

namespace hh {

void PopupHost::Show(GameObject* topOrder, const std::vector<Ref<CanvasGroup>>& layers,
                     GameObject* popup, bool willOpen) {
    TopOrderCanvas(topOrder, willOpen);
    SetLayersInput(layers, !willOpen);
    if (popup) popup->SetActive(willOpen);
}

void PopupHost::SetLayersInput(const std::vector<Ref<CanvasGroup>>& layers, bool takesInput) {
    for (const Ref<CanvasGroup>& r : layers)
        if (CanvasGroup* g = r.get()) g->blocksRaycasts = g->interactable = takesInput;
}

void PopupHost::TopOrderCanvas(GameObject* canvas, bool willOpen) {
    if (!canvas) return;
    if (willOpen) {
        canvas->SetActive(true);
        return;
    }
    int active = 0;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (canvas->GetChild(i)->activeInHierarchy()) ++active;
    // With two popups up the count is 2 and the canvas stays for the other one.
    if (active <= 1) canvas->SetActive(false);
}

}  // namespace hh
