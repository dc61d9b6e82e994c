#pragma once
// Advertising through an ad network: the banner (at the top over the main menu, at
// the bottom elsewhere, never over a panel that blocks it), interstitials when the
// career schedule asks, shown as soon as they have loaded and no blocking panel is up
// (one that loads behind a panel waits for it to close, and no finger is down), and
// rewarded videos that grant what `rewardVideoSource` names: 1 hint, 1 pass, 100
// diamonds or 1 wheel spin. A reward is kept in the profile the moment the network
// reports it, so a game killed before the video's close still grants it, once, at
// the next start.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Session.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/AdsSettings.h"

namespace hh {

class AnalyticsManager;

class AdsManager : public Component {
public:
    static constexpr InstanceHandle<AdsManager> Instance{};
    AdsManager();
    ~AdsManager() override;

    // ---- editor values ----
    Ref<AnalyticsManager> analyticsManager;
    Ref<Component> networkComponent;  // the ad network (a component that is an AdNetwork)
    AdsSettings settings;
    Ref<GameObject> menuPanel;
    std::vector<Ref<GameObject>> interstitialBlockeds;
    std::vector<Ref<GameObject>> bannerScreens;   // screens that show the banner
    std::vector<Ref<GameObject>> bannerBlockers;  // panels over which it never shows

    // ---- state ----
    bool isFromCareer = false;
    bool autoOpenRewardedVideoWhenLoaded = false;
    bool autoOpenbannerWhenLoaded = false;
    std::string rewardVideoSource;  // "hint", "pass", "diamond" or "spin_remaining"
    bool isVideoWatched = false;
    bool isBannerShowing = false;
    bool isCapableToShow = true;  // no blocker is up
    int interstitialsRequested = 0;
    Event<> onBannerChanged;  // shown, hidden or moved
    // ---- what the game shows around a rewarded video (the app controller listens) ----
    /// The loading overlay: up while a video is asked for, away once it fails, closes or pays.
    Event<bool> onLoading;
    /// A video's reward is paid: the gains shown before go, then the tile of this one (its
    /// kind and amount; none for a source that pays nothing).
    Event<> onGainsEmptied;
    Event<std::string, int> onGained;
    /// A video closed or paid: the out-of-stock popup it was asked from goes, when it is up.
    Event<> onVideoDone;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The banner as what is shown now asks: up while a banner screen is shown, no
    /// blocker is up and no interstitial covers the screen; hidden otherwise. Called at
    /// every screen change, blocker change and interstitial open and close.
    void RefreshBanner();
    void BannerVisibility(bool visible);
    /// While held (a screen change's veil is up) a banner asked for waits, and shows when
    /// the hold ends if nothing hid it meanwhile, so it never stands over the fading veil.
    void HoldBanner(bool held);
    void BannerShow();
    void BannerHide();
    void RequestBanner(bool _autoOpenbannerWhenLoaded);
    void CheckBannerPosition();
    void SetCapableState(bool _isCapableToShow) { isCapableToShow = _isCapableToShow; }
    /// Ads are on: there is an ad network to show them.
    bool adsEnabled() const { return network() != nullptr; }
    /// Where the shown banner is; meaningful while `isBannerShowing`.
    AdPosition bannerPosition() const { return bannerPosition_; }

    void RequestInterstitialVideo(bool _isFromCareer);
    void RequestInterstitial(bool isVideo, bool _isFromCareer);
    void ShowInterstitial();
    /// An interstitial is due and waits to be shown, or is on screen: what would open now waits for
    /// it.
    bool interstitialPending() const;

    void SetRewardBasedVideSource(const std::string& source) { rewardVideoSource = source; }
    void RequestRewardBasedVideo(bool _autoOpenWhenLoaded);
    void ShowRewardBasedVideo();
    void VideoWatched();
    void SendEnd();

    float ConvertPixelsToDP(float pixels) const;
    AdRequest CreateAdRequest() const;

    void HandleBannerLoaded();
    void HandleInterstitialLoaded();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
    void HandleRewardBasedVideoClosed();

private:
    AdNetwork* network() const;
    AdPosition PositionNow() const;
    bool InterstitialBlocked() const;
    bool BannerBlocked() const;
    bool BannerScreenShown() const;
    bool InterstitialShowing() const { return interstitial_ && interstitial_->IsShowing(); }
    void KeepReward();
    void GrantKeptReward();
    std::unique_ptr<AdBanner> bannerView_;
    std::unique_ptr<AdInterstitial> interstitial_;
    AdRewardedVideo* rewardBasedVideo_ = nullptr;
    std::vector<int> videoHandlers_;
    AdPosition bannerPosition_ = AdPosition::Bottom;
    bool bannerHeld_ = false, bannerWaits_ = false;
    bool bannerWanted_ = false;       // what was last asked of the banner
    bool interstitialShown_ = false;  // as last seen, to bring the banner back at its close
    bool interstitialWaits_ = false;  // loaded, to be shown once nothing blocks it

public:
    /// What a session holds of this class.
    struct Configured {
        AdsSettings configuredSettings;  // from the build settings, for the next scene
    };
    static Configured& configured() { return Session::Part<Configured>(); }
};

}  // namespace hh
