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
    float height = t.size().y;
    float scale = ads && ads->adsEnabled() && height > bannerHeight ? (height - bannerHeight) / height : 1;
    // Shrinking about the edge away from the banner frees a band as tall as the banner.
    t.setPivot({0.5f, bannerAtTop ? 0.0f : 1.0f});
    t.setLocalScale({scale, scale, 1});
    fitHeight_ = height;
}

void BannerRoom::LateUpdate() {
    if (transform().size().y != fitHeight_) Fit();  // the window changed size
}

}  // namespace hh
