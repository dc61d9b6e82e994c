/*
 * Takes a rewarded video through its states: Load leads to loaded_, Show trades that for playing_,
 * Tick counts down and reports the reward at 0, and Close ends the playing. Reward and closing are
 * separate events: after the reward the panel stays up and playing_ stays true, so another Show is
 * refused until Close.
 */
#include "game/ads/HouseRewardedVideo.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hh {

HouseRewardedVideo::~HouseRewardedVideo() {
    if (GameObject* v = view_.get()) Destroy(v);
}

void HouseRewardedVideo::Load(const AdRequest& request, const std::string& adUnitId) {
    if (loaded_ || loading_) return;
    loading_ = true;
    network_->LogRequest(adUnitId, request);
    network_->After(network_->settings.loadSeconds, alive_, [this, adUnitId] {
        loading_ = false;
        // Read when the answer comes, so a setting changed during the wait counts. loading_ is
        // already cleared, which lets a failure handler call Load again.
        if (network_->settings.failRewarded) {
            onFailedToLoad.Invoke("no fill for " + adUnitId);
            return;
        }
        loaded_ = true;
        onLoaded.Invoke();
    });
}

void HouseRewardedVideo::Show() {
    if (!loaded_ || playing_) return;
    loaded_ = false;  // a video plays once; the next one is loaded again
    playing_ = true;
    rewarded_ = false;
    view_ = network_->MakeView(network_->videoView);
    if (GameObject* v = view_.get()) {
        v->SetActive(true);
        if (GameObject* close = HouseAdNetwork::FindNamed(v, "Close"))
            if (auto* b = close->GetComponent<Button>())
                b->onClick.AddListener([this] { Close(); });
    }
    Tick(int(std::ceil(network_->settings.videoSeconds)));
}

void HouseRewardedVideo::Tick(int secondsLeft) {
    if (!playing_) return;
    if (GameObject* v = view_.get())
        if (GameObject* c = HouseAdNetwork::FindNamed(v, "Countdown")) {
            if (auto* t = c->GetComponent<Text>())
                t->setText(secondsLeft > 0 ? std::to_string(secondsLeft) : "");
            c->SetActive(secondsLeft > 0);  // gone with the wait it counts
        }
    if (secondsLeft <= 0) {
        if (GameObject* v = view_.get()) {  // the end: the caption gives way to the earned mark
            if (GameObject* caption = HouseAdNetwork::FindNamed(v, "RewardIn"))
                caption->SetActive(false);
            if (GameObject* earned = HouseAdNetwork::FindNamed(v, "Earned"))
                earned->SetActive(true);
        }
        // Set before the event, so that a handler calling Close at once is not logged as an early
        // close.
        rewarded_ = true;
        onRewarded.Invoke("reward", 1);
        return;
    }
    network_->After(1, alive_, [this, secondsLeft] { Tick(secondsLeft - 1); });
}

void HouseRewardedVideo::Close() {
    if (!playing_) return;
    playing_ = false;
    if (!rewarded_) Log::Info(network_->name(), "rewarded video closed before its end: no reward");
    if (GameObject* v = view_.get()) Destroy(v);
    view_ = nullptr;
    // The pending Tick holds a weak token to the old value; without this it could go on counting
    // in a video shown soon after.
    alive_ = std::make_shared<int>(0);  // the countdown of this video stops
    // Needs the new token, as the old one has just expired. The listeners hear of the closing on a
    // later frame, not inside the button's click.
    network_->After(0, alive_, [this] { onClosed.Invoke(); });
}

}  // namespace hh
