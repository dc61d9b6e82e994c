#include "game/ui/BannerRoom.h"

#include "engine/core/GameObject.h"
#include "game/app/AdsManager.h"

namespace hh {

void BannerRoom::Start() {
    if (AdsManager* ads = adsManager.get()) listener_ = ads->onBannerChanged.AddListener([this] { Fit(); });
    Fit();
}

void BannerRoom::OnEnable() { Fit(); }

void BannerRoom::OnDestroy() {
    if (AdsManager* ads = adsManager.get(); ads && listener_) ads->onBannerChanged.RemoveListener(listener_);
}

void BannerRoom::Fit() {
    AdsManager* ads = adsManager.get();
    Transform& t = transform();
    bool banner = ads && ads->isBannerShowing && gameObject()->activeInHierarchy();
    float height = t.size().y;
    float scale = banner && height > bannerHeight ? (height - bannerHeight) / height : 1;
    // Shrinking about the edge away from the banner frees a band as tall as the banner.
    bool top = ads && ads->bannerPosition() == AdPosition::Top;
    t.setPivot({0.5f, top ? 0.0f : 1.0f});
    t.setLocalScale({scale, scale, 1});
}

}  // namespace hh
