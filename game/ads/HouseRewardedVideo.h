#pragma once
// The house network's rewarded video: a panel that plays for the settings' length
// with a countdown; the reward is reported only when it has run to the end, and
// closing it (at any time, its close button is always there) ends it.
#include "game/ads/AdNetwork.h"
#include "game/ads/HouseAdNetwork.h"

namespace hh {

class HouseRewardedVideo : public AdRewardedVideo {
public:
    explicit HouseRewardedVideo(HouseAdNetwork& network) : network_(&network) {}
    ~HouseRewardedVideo() override;
    void Load(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    GameObject* view() const { return view_.get(); }
    bool playing() const { return playing_; }
    void Close();

private:
    void Tick(int secondsLeft);
    HouseAdNetwork* network_;
    bool loaded_ = false, loading_ = false, playing_ = false, rewarded_ = false;
    Ref<GameObject> view_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hh
