#pragma once
// The house network's interstitial: a full-screen card; its close button shows when
// the countdown ("Close in 3") has run out.
#include "game/ads/AdNetwork.h"
#include "game/ads/HouseAdNetwork.h"

namespace hh {

class HouseInterstitial : public AdInterstitial {
public:
    HouseInterstitial(HouseAdNetwork& network, std::string adUnitId);
    ~HouseInterstitial() override;
    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    bool IsShowing() const override { return view_.get() != nullptr; }
    GameObject* view() const { return view_.get(); }
    void Close();

private:
    void Tick(int secondsLeft);
    Ref<HouseAdNetwork> network_;
    std::string unitId_;
    bool loaded_ = false;
    Ref<GameObject> view_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hh
