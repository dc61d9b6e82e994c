#pragma once
// Makes room on a screen for the banner: while the game shows ads, the screen's
// content is shrunk toward the edge away from the banner's side by the banner's
// height, so the banner never covers a button or the board. The room is kept while
// the banner is hidden (by a popup, a transition) so that nothing jumps under the finger.
// Parts hung from the top centre of a screen whose banner is at the bottom (the heading
// bar) may keep their size and place as built, so that they look the same on a screen
// with a banner and on one without. Its screen's showing and hiding make the ads manager
// look again at whether the banner is to show.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hh {

class AdsManager;

class BannerRoom : public Component {
public:
    Ref<AdsManager> adsManager;
    float bannerHeight = 100;  // in the screen's units
    bool bannerAtTop = false;  // the main menu has its banner at the top
    /// Children anchored at the screen's top centre that are not shrunk (unused with the banner at
    /// the top).
    std::vector<Ref<GameObject>> keptAsBuilt;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Fit();

private:
    /// Undoes the shrinking on the kept parts: grown back by it and moved out by it.
    void KeepParts(float scale);
    struct Kept {
        Vec2 built{};   // where the part was placed by whatever placed it
        Vec2 placed{};  // where it was moved to here
        bool known = false;
    };
    std::vector<Kept> kept_;
    float scale_ = 1;
    int listener_ = 0;
    float fitHeight_ = -1;
};

}  // namespace hh
