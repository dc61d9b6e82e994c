#pragma once
// Makes room on a screen for the banner: while a banner shows over this screen, the
// screen's content shrinks toward the edge away from it by the banner's height, so
// the banner never covers a button or the board; without a banner it is whole again.
#include "engine/core/Component.h"

namespace hh {

class AdsManager;

class BannerRoom : public Component {
public:
    Ref<AdsManager> adsManager;
    float bannerHeight = 100;  // in the screen's units

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Fit();

private:
    int listener_ = 0;
};

}  // namespace hh
