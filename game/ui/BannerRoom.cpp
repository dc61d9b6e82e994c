#include "game/ui/BannerRoom.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"

namespace hh {

void BannerRoom::Start() {
    if (AdsManager* ads = adsManager.get())
        listener_ = ads->onBannerChanged.AddListener([this] { Fit(); });
    Fit();
}

void BannerRoom::OnEnable() {
    Fit();
    if (AdsManager* ads = adsManager.get()) ads->RefreshBanner();
}

void BannerRoom::OnDisable() {
    if (AdsManager* ads = adsManager.get()) ads->RefreshBanner();
}

void BannerRoom::OnDestroy() {
    if (AdsManager* ads = adsManager.get(); ads && listener_)
        ads->onBannerChanged.RemoveListener(listener_);
}

void BannerRoom::Fit() {
    AdsManager* ads = adsManager.get();
    Transform& t = transform();
    float height = t.size().y;
    float scale =
        ads && ads->adsEnabled() && height > bannerHeight ? (height - bannerHeight) / height : 1;
    // Shrinking about the edge away from the banner frees a band as tall as the banner.
    t.setPivot({0.5f, bannerAtTop ? 0.0f : 1.0f});
    t.setLocalScale({scale, scale, 1});
    fitHeight_ = height;
    scale_ = scale;
    KeepParts(scale);
}

void BannerRoom::KeepParts(float scale) {
    if (bannerAtTop) return;
    kept_.resize(keptAsBuilt.size());
    for (size_t i = 0; i < keptAsBuilt.size(); ++i) {
        GameObject* part = keptAsBuilt[i].get();
        if (!part) continue;
        Transform& t = part->transform();
        Kept& k = kept_[i];
        // A part placed anew since (a tall phone's notch moves the heading down) starts from there.
        if (!k.known || t.anchoredPosition() != k.placed) k.built = t.anchoredPosition();
        k.known = true;
        // The screen shrinks about its top centre, the part's anchor: out by 1/scale lands it as
        // built.
        k.placed = k.built * (1 / scale);
        if (t.anchoredPosition() != k.placed) t.setAnchoredPosition(k.placed);
        if (t.localScale().x != 1 / scale) t.setLocalScale({1 / scale, 1 / scale, 1});
    }
}

void BannerRoom::LateUpdate() {
    if (transform().size().y != fitHeight_) Fit();  // the window changed size
    else KeepParts(scale_);
}

}  // namespace hh
