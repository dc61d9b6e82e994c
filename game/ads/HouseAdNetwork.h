#pragma once
// A local ad network that serves the game's own house ads: a banner strip that
// promotes the game's features, a full-screen interstitial card whose close button
// shows after a short countdown, and a rewarded video panel that plays a short
// animation with a countdown and reports its reward only when it has run to the end.
// It answers like a mobile ad SDK: every answer comes on a later frame, after the
// load time of the settings, and loads fail where the settings say so.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/AdsSettings.h"

namespace hh {

class HouseRewardedVideo;

class HouseAdNetwork : public Component, public AdNetwork {
public:
    using View = std::function<std::unique_ptr<GameObject>()>;
    AdsSettings settings;
    Ref<GameObject> overlay;  // where the ads are shown, over the game
    // The ads' looks; each view has a "Close" button and a "Countdown" text where it needs them.
    View bannerView, interstitialView, videoView;

    HouseAdNetwork();
    ~HouseAdNetwork() override;

    void SetPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
    void Initialize(const std::string& appId) override;
    std::unique_ptr<AdBanner> CreateBanner(const std::string& adUnitId,
                                           AdPosition position) override;
    std::unique_ptr<AdInterstitial> CreateInterstitial(const std::string& adUnitId) override;
    AdRewardedVideo& RewardedVideo() override;

    bool initialized() const { return !appId_.empty(); }
    /// Logs a request as the network receives it.
    void LogRequest(const std::string& adUnitId, const AdRequest& request) const;
    /// Answers the load of a banner or an interstitial after the load time: `loaded`,
    /// unless the settings make it fail (logged as the network's "no fill").
    void AnswerLoad(const std::string& what, const AdRequest& request, bool fails,
                    std::weak_ptr<int> alive, std::function<void()> loaded);
    /// Runs `then` `seconds` from now (real time), unless `alive` has gone by then.
    void After(float seconds, std::weak_ptr<int> alive, std::function<void()> then);
    /// A view of this network's, hidden, under the overlay.
    GameObject* MakeView(const View& view);
    /// The first object named `name` at or below `root`.
    static GameObject* FindNamed(GameObject* root, std::string_view name);

    void OnEnable() override;

private:
    struct Later {
        float seconds;
        std::weak_ptr<int> alive;
        std::function<void()> then;
    };
    std::vector<Later> waiting_;  // asked for while the network was not running yet
    Routine Wait(float seconds, std::weak_ptr<int> alive, std::function<void()> then);
    std::string appId_;
    bool pauseOnBackground_ = false;
    std::unique_ptr<HouseRewardedVideo> rewarded_;
};

}  // namespace hh
