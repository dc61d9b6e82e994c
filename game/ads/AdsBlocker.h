#pragma once
// On a panel over which no banner may show: its showing and its closing make the ads
// manager look again at what is up, so the banner comes back only once no blocker is
// left and a screen that shows it is in front.
#include "engine/core/Component.h"

namespace hh {

class AdsManager;

class AdsBlocker : public Component {
public:
    Ref<AdsManager> adsManager;

    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace hh
