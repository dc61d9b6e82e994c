#include "game/app/AdsBlocker.h"

#include "game/app/AdsManager.h"

namespace hh {

AdsBlocker::AdsBlocker() { RegisterMethod("CheckAgain", [this] { CheckAgain(); }); }

void AdsBlocker::OnEnable() {
    AdsManager* ads = adsManager.get();
    if (!ads) return;
    ads->isCapableToShow = false;
    ads->BannerVisibility(false);
    CancelInvoke("CheckAgain");
    Invoke("CheckAgain", 1);
}

void AdsBlocker::OnDisable() {
    AdsManager* ads = adsManager.get();
    if (!ads) return;
    CancelInvoke("CheckAgain");
    Invoke("CheckAgain", 1);
    GameObject* menu = menuObject.get();
    if (menu && menu->activeInHierarchy()) {
        ads->BannerVisibility(false);
    } else {
        ads->isCapableToShow = true;
        ads->BannerVisibility(true);
    }
}

void AdsBlocker::CheckAgain() {
    AdsManager* ads = adsManager.get();
    if (!ads || !gameObject()->activeInHierarchy()) return;
    ads->isCapableToShow = false;
    ads->BannerVisibility(false);
}

}  // namespace hh
