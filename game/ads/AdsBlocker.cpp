/*
 * Asks the ads manager, if one is set, to re-evaluate the banner.
 */
#include "game/ads/AdsBlocker.h"

#include "game/ads/AdsManager.h"

namespace hh {

void AdsBlocker::Refresh() {
    if (AdsManager* ads = adsManager.get()) ads->RefreshBanner();
}

}  // namespace hh
