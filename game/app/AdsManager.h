#pragma once
// Advertising. Until the ad network stand-in exists this only logs what it was asked.
#include "engine/core/Component.h"

namespace hh {

class AdsManager : public Component {
public:
    static inline AdsManager* Instance = nullptr;
    AdsManager() { Instance = this; }
    ~AdsManager() override {
        if (Instance == this) Instance = nullptr;
    }
    void BannerVisibility(bool visible);
};

}  // namespace hh
