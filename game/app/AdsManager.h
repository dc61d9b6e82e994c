#pragma once
// Advertising. Until the ad network stand-in exists this only logs what it was asked
// and keeps whether the banner would be showing.
#include "engine/core/Component.h"

namespace hh {

class AdsManager : public Component {
public:
    static inline AdsManager* Instance = nullptr;
    AdsManager() { Instance = this; }
    ~AdsManager() override {
        if (Instance == this) Instance = nullptr;
    }
    bool isBannerShowing = false;  // read by the notifications
    void BannerVisibility(bool visible);
};

}  // namespace hh
