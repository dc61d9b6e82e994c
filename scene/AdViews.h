#pragma once
// The house ads' looks and their place over the game: a canvas above the popups and
// below the notifications, a banner strip, an interstitial card and a rewarded video
// panel, all in the look of the game and marked as ads.
namespace hh {

class GameObject;
class AdsManager;
class HouseAdNetwork;

class AdViews {
public:
    /// Height of the banner strip, in canvas units.
    static constexpr float bannerHeight = 100;
    /// Gives the network its overlay and views, and the ads manager its network.
    static void Build(GameObject* root, AdsManager& ads, HouseAdNetwork& network);
};

}  // namespace hh
