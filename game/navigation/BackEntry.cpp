#include "game/navigation/BackEntry.h"

#include "game/navigation/BackManager.h"

namespace hh {

void BackEntry::Awake() {
    backManager = BackManager::Instance.get();
    HookButton();
}

void BackEntry::OnEnable() {
    HookButton();  // a button named after the component was added to a shown panel
    if (BackManager* m = backManager.get(); m && backButton) m->AddToRoute(backButton.get());
}

void BackEntry::HookButton() {
    if (Button* b = backButton.get(); b && !listener_)
        listener_ = b->onClick.AddListener([this] { Clicked(); });
}

void BackEntry::OnDisable() {
    if (BackManager* m = backManager.get()) m->RemoveFromRoute(backButton.get());
}

void BackEntry::Clicked() {
    if (BackManager* m = backManager.get()) m->RemoveFromRoute(backButton.get());
}

void BackEntry::OnDestroy() {
    backManager = nullptr;
    // The button may outlive the panel's component: it must not call into a BackEntry that is gone.
    if (Button* b = backButton.get(); b && listener_) b->onClick.RemoveListener(listener_);
    listener_ = 0;
}

}  // namespace hh
