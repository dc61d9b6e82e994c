#pragma once
// The house network's banner: a strip at the top or the bottom of the screen.
#include "game/ads/AdNetwork.h"
#include "game/ads/HouseAdNetwork.h"

namespace hh {

class HouseBanner : public AdBanner {
public:
    HouseBanner(HouseAdNetwork& network, std::string adUnitId, AdPosition position);
    ~HouseBanner() override;
    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void SetPosition(AdPosition position) override;
    GameObject* view() const { return view_.get(); }

private:
    void Place();
    Ref<HouseAdNetwork> network_;
    std::string unitId_;
    AdPosition position_;
    Ref<GameObject> view_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hh
