#pragma once
// What an ad network offers a game: initialising with an app id, a banner, an
// interstitial and the single rewarded-video object, each loaded with a request and
// answering with events on a later frame, as a mobile ad SDK does.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace hh {

struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
};

enum class AdPosition { Top, Bottom };

class AdBanner {
public:
    virtual ~AdBanner() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(AdPosition position) = 0;
    Event<> onLoaded;
};

class AdInterstitial {
public:
    virtual ~AdInterstitial() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    /// Shown and not closed yet.
    virtual bool IsShowing() const = 0;
    Event<> onLoaded;
};

class AdRewardedVideo {
public:
    virtual ~AdRewardedVideo() = default;
    virtual void Load(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    Event<> onLoaded;
    Event<std::string> onFailedToLoad;      // the network's message
    Event<std::string, double> onRewarded;  // reward type and amount
    Event<> onClosed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void SetPauseOnBackground(bool pause) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<AdBanner> CreateBanner(const std::string& adUnitId,
                                                   AdPosition position) = 0;
    virtual std::unique_ptr<AdInterstitial> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual AdRewardedVideo& RewardedVideo() = 0;
};

}  // namespace hh
