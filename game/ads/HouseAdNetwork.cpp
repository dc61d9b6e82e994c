/*
 * Creates the house ads and gives them the timing they share. Loads of banners and interstitials
 * pass through AnswerLoad, which logs the request and hands the answer to After; After runs it
 * from a Wait coroutine, or parks it in waiting_ until OnEnable. Each callback comes with a weak
 * token from its asker, so an answer for an ad that has been destroyed is dropped.
 */
#include "game/ads/HouseAdNetwork.h"

#include "engine/core/Log.h"
#include "game/ads/HouseBanner.h"
#include "game/ads/HouseInterstitial.h"
#include "game/ads/HouseRewardedVideo.h"

namespace hh {

namespace {

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

}  // namespace

HouseAdNetwork::HouseAdNetwork() : rewarded_(std::make_unique<HouseRewardedVideo>(*this)) {}
HouseAdNetwork::~HouseAdNetwork() = default;

void HouseAdNetwork::Initialize(const std::string& appId) {
    appId_ = appId;
    Log::Info(name(), "house ads initialised for " + appId);
}

std::unique_ptr<AdBanner> HouseAdNetwork::CreateBanner(const std::string& adUnitId,
                                                       AdPosition position) {
    return std::make_unique<HouseBanner>(*this, adUnitId, position);
}

std::unique_ptr<AdInterstitial> HouseAdNetwork::CreateInterstitial(const std::string& adUnitId) {
    return std::make_unique<HouseInterstitial>(*this, adUnitId);
}

AdRewardedVideo& HouseAdNetwork::RewardedVideo() { return *rewarded_; }

void HouseAdNetwork::LogRequest(const std::string& adUnitId, const AdRequest& request) const {
    Log::Info(name(), "ad request for " + adUnitId + ": test devices [" +
                          Joined(request.testDevices) + "], keywords [" + Joined(request.keywords) +
                          "]");
}

void HouseAdNetwork::AnswerLoad(const std::string& what, const AdRequest& request, bool fails,
                                std::weak_ptr<int> alive, std::function<void()> loaded) {
    LogRequest(what, request);
    // `fails` was read when the load was asked for, so changing the settings during the wait does
    // not alter this answer. A failure is only logged; `loaded` is not called.
    After(settings.loadSeconds, std::move(alive), [this, what, fails, loaded = std::move(loaded)] {
        if (fails) Log::Error(name(), what + " failed to load: no fill");
        else loaded();
    });
}

void HouseAdNetwork::After(float seconds, std::weak_ptr<int> alive, std::function<void()> then) {
    // While the component is off, the call is kept with its full delay, which starts counting only
    // once OnEnable hands it back.
    if (!isActiveAndEnabled() || !gameObject()->activeInHierarchy()) {
        waiting_.push_back({seconds, std::move(alive), std::move(then)});
        return;
    }
    StartCoroutine(Wait(seconds, std::move(alive), std::move(then)));
}

void HouseAdNetwork::OnEnable() {
    // Moved out first, because After may push into waiting_ again while the loop runs.
    std::vector<Later> waiting = std::move(waiting_);
    waiting_.clear();
    for (Later& l : waiting) After(l.seconds, std::move(l.alive), std::move(l.then));
}

Routine HouseAdNetwork::Wait(float seconds, std::weak_ptr<int> alive, std::function<void()> then) {
    co_await NextFrame{};  // an answer never comes in the frame of its question
    if (seconds > 0) co_await WaitForSecondsRealtime{seconds};
    // Tested after the wait, right before the call: the askers' callbacks capture a bare `this`,
    // valid only while the token lives.
    if (!alive.expired()) then();
}

GameObject* HouseAdNetwork::FindNamed(GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->name == name) return root;
    for (const auto& child : root->children())
        if (GameObject* found = FindNamed(child.get(), name)) return found;
    return nullptr;
}

GameObject* HouseAdNetwork::MakeView(const View& view) {
    // Without an overlay the view hangs under the network's own object.
    GameObject* parent = overlay ? overlay.get() : gameObject();
    if (!view) return nullptr;
    GameObject* g = parent->Attach(view());
    g->SetActive(false);
    return g;
}

}  // namespace hh
