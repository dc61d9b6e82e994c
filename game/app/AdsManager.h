#pragma once
// Advertising. Until the ad network stand-in exists this only logs what it was asked
// and keeps whether the banner would be showing.
#include <string>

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
    std::string rewardVideoSource;  // what a rewarded video grants: set by the out-of-stock popup
    void BannerVisibility(bool visible);
    /// A rewarded video for `rewardVideoSource`. Without an ad network it fails to load
    /// the way a real one does: logged, the loading overlay down, an error notification.
    void RequestRewardBasedVideo(bool _autoOpenWhenLoaded);
    bool autoOpenRewardedVideoWhenLoaded = false;
    /// An interstitial video between levels; without an ad network it is only counted and logged.
    void RequestInterstitialVideo(bool _isFromCareer);
    bool isFromCareer = false;
    int interstitialsRequested = 0;
};

}  // namespace hh
