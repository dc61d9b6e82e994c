/*
 * Passes a refresh on to the ads manager, if one is wired.
 */
#include "game/app/AdsBlocker.h"

#include "game/app/AdsManager.h"

namespace hh {

void AdsBlocker::Refresh() {
    if (AdsManager* ads = adsManager.get()) ads->RefreshBanner();
}

}  // namespace hh
