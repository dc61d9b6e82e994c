#include "game/navigation/MenuTrigger.h"

#include "game/app/AdsManager.h"
#include "game/navigation/BackManager.h"

namespace hh {

MenuTrigger::MenuTrigger() { RegisterMethod("CheckBannerPosition", [this] { CheckBannerPosition(); }); }

void MenuTrigger::OnEnable() {
    if (BackManager* b = backManager.get()) b->ClearAll();
    if (AdsManager* a = adsManager.get()) {
        a->BannerVisibility(true);
        a->CheckBannerPosition();
    }
}

// Runs after the menu has been hidden, when the banner belongs at the bottom.
void MenuTrigger::OnDisable() { Invoke("CheckBannerPosition", 0); }

void MenuTrigger::CheckBannerPosition() {
    if (AdsManager* a = adsManager.get()) a->CheckBannerPosition();
}

}  // namespace hh
