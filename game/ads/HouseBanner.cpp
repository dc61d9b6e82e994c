/*
 * Keeps one strip, which the first successful load creates hidden and later loads reuse. Show and
 * Hide only toggle that view, so they do nothing before a load has been answered; SetPosition may
 * come earlier, since the load places the view from position_.
 */
#include "game/ads/HouseBanner.h"

#include "engine/core/Scene.h"
#include "game/state/DeviceFacts.h"

namespace hh {

HouseBanner::HouseBanner(HouseAdNetwork& network, std::string adUnitId, AdPosition position)
    : network_(&network), unitId_(std::move(adUnitId)), position_(position) {}

HouseBanner::~HouseBanner() {
    if (GameObject* v = view_.get()) Destroy(v);
}

void HouseBanner::Load(const AdRequest& request) {
    HouseAdNetwork* network = network_.get();
    if (!network) return;
    network->AnswerLoad("banner " + unitId_, request, network->settings.failBanner, alive_, [this] {
        HouseAdNetwork* n = network_.get();
        if (!n) return;
        if (!view_) view_ = n->MakeView(n->bannerView);
        Place();
        onLoaded.Invoke();
    });
}

void HouseBanner::Show() {
    if (GameObject* v = view_.get()) {
        v->SetActive(true);
        v->SetAsFirstSibling();  // under a full-screen ad that may be up
    }
}

void HouseBanner::Hide() {
    if (GameObject* v = view_.get()) v->SetActive(false);
}

void HouseBanner::SetPosition(AdPosition position) {
    position_ = position;
    Place();
}

void HouseBanner::Place() {
    GameObject* v = view_.get();
    if (!v) return;
    // Anchor and pivot share the same y, 1 at the top and 0 at the bottom, so at offset 0 the
    // strip lies against its edge; an inset of 30 would move it to -30, downwards.
    float y = position_ == AdPosition::Top ? 1.0f : 0.0f;
    v->transform().setAnchors({0.5f, y}, {0.5f, y});
    v->transform().setPivot({0.5f, y});
    // At the top of a tall phone it hangs below the status bar and the camera.
    bool underNotch = position_ == AdPosition::Top && DeviceFacts::isTallScreen();
    v->transform().setAnchoredPosition({0, underNotch ? -DeviceFacts::notchInset : 0});
}

}  // namespace hh
