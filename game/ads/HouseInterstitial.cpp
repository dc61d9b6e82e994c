/*
 * Shows an ad once per load and holds back its close button. Load sets loaded_ on a later frame,
 * Show spends it and builds the view, and Tick calls itself through the network about once a
 * second until it reveals the button whose click runs Close. Destroying the ad drops alive_, which
 * cancels a pending answer or tick.
 */
#include "game/ads/HouseInterstitial.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"

namespace hh {

namespace {

/// "Close in 3": what the countdown counts, in the player's language.
std::string CloseIn(int seconds) {
    std::string line = Language::Get("ad_close_in");
    // The 3 is the length of "{n}"; a translation without that mark is shown unchanged.
    if (size_t at = line.find("{n}"); at != std::string::npos)
        line.replace(at, 3, std::to_string(seconds));
    return line;
}

}  // namespace

HouseInterstitial::HouseInterstitial(HouseAdNetwork& network, std::string adUnitId)
    : network_(&network), unitId_(std::move(adUnitId)) {}

HouseInterstitial::~HouseInterstitial() {
    if (GameObject* v = view_.get()) Destroy(v);
}

void HouseInterstitial::Load(const AdRequest& request) {
    HouseAdNetwork* network = network_.get();
    if (!network) return;
    network->AnswerLoad("interstitial " + unitId_, request, network->settings.failInterstitial,
                        alive_, [this] {
                            loaded_ = true;
                            onLoaded.Invoke();
                        });
}

void HouseInterstitial::Show() {
    HouseAdNetwork* network = network_.get();
    // Refused while an earlier view is still up; loaded_ is left alone then, so the loaded ad can
    // be shown later.
    if (!loaded_ || !network || view_) return;
    loaded_ = false;  // an interstitial is shown once
    view_ = network->MakeView(network->interstitialView);
    GameObject* v = view_.get();
    if (!v) return;
    v->SetActive(true);
    if (GameObject* close = HouseAdNetwork::FindNamed(v, "Close")) {
        close->SetActive(false);
        if (auto* b = close->GetComponent<Button>()) b->onClick.AddListener([this] { Close(); });
    }
    // Rounded up to whole seconds: 2.5 starts at 3 and ticks 3, 2, 1, 0. With 0 the close button
    // shows at once.
    Tick(int(std::ceil(network->settings.interstitialCloseAfter)));
}

void HouseInterstitial::Tick(int secondsLeft) {
    GameObject* v = view_.get();
    HouseAdNetwork* network = network_.get();
    if (!v || !network) return;
    if (GameObject* c = HouseAdNetwork::FindNamed(v, "Countdown")) {
        if (auto* t = c->GetComponent<Text>())
            t->setText(secondsLeft > 0 ? CloseIn(secondsLeft) : "");
        c->SetActive(secondsLeft > 0);  // gone with the wait it counts
    }
    if (secondsLeft <= 0) {
        if (GameObject* close = HouseAdNetwork::FindNamed(v, "Close")) close->SetActive(true);
        return;
    }
    network->After(1, alive_, [this, secondsLeft] { Tick(secondsLeft - 1); });
}

void HouseInterstitial::Close() {
    if (GameObject* v = view_.get()) Destroy(v);
    view_ = nullptr;
}

}  // namespace hh
