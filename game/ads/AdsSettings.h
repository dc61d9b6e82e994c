#pragma once
// The ad network account (app id, ad unit ids, test devices) and how the local house
// network behaves, so that every answer of a real network can be tried: how long a
// load takes, which kinds fail to load, when an interstitial may be closed and how
// long a rewarded video runs.
#include <string>
#include <vector>

namespace hh {

struct AdsSettings {
    std::string appId = "hexhunt-house-app";
    std::string bannerUnitId = "house-banner";
    std::string interstitialUnitId = "house-interstitial";
    std::string careerVideoUnitId = "house-interstitial-video-career";
    std::string videoUnitId = "house-interstitial-video";
    std::string rewardedUnitId = "house-rewarded";
    std::vector<std::string> testDevices;  // up to five device ids
    float loadSeconds = 0.4f;              // a slow load: raise it
    bool failBanner = false, failInterstitial = false, failRewarded = false;
    float interstitialCloseAfter = 3;  // seconds before an interstitial's close button shows
    float videoSeconds = 5;            // a rewarded video's length
};

}  // namespace hh
