#pragma once
// Makes room on a screen for the banner: while the game shows ads, the screen's
// content is shrunk toward the edge away from the banner's side by the banner's
// height, so the banner never covers a button or the board. The room is kept while
// the banner is hidden (by a popup, a transition) so that nothing jumps under the finger.
#include "engine/core/Component.h"

namespace hh {

class AdsManager;

class BannerRoom : public Component {
public:
    Ref<AdsManager> adsManager;
    float bannerHeight = 100;  // in the screen's units
    bool bannerAtTop = false;  // the main menu has its banner at the top

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Fit();

private:
    int listener_ = 0;
    float fitHeight_ = -1;
};

}  // namespace hh
