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
    // Over the main menu too: the menu brings the banner back only when it is shown
    // again, so a popup closed over it would otherwise leave no banner for the session.
    ads->isCapableToShow = true;
    ads->BannerVisibility(true);
}

void AdsBlocker::CheckAgain() {
    AdsManager* ads = adsManager.get();
    if (!ads || !gameObject()->activeInHierarchy()) return;
    ads->isCapableToShow = false;
    ads->BannerVisibility(false);
}

}  // namespace hh
