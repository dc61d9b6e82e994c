/*
 * Runs banners, interstitials and rewarded videos over one AdNetwork, mostly in two steps: a
 * request starts a load, and the loaded event later leads to the show. RefreshBanner decides
 * whether a banner is wanted and BannerVisibility carries it out or defers it. A loaded
 * interstitial is marked as waiting, and Update shows it once nothing is in its way. For rewarded
 * videos the reward event only records the reward; the close event pays it through SendEnd. Start
 * has to run before a rewarded video can load, since it fetches the network's video object.
 */
#include "game/ads/AdsManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/feedback/Notifications.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/Language.h"
#include "game/state/Profile.h"
#include "game/state/SecuredPrefs.h"

namespace hh {

namespace {

constexpr const char* tag = "AdsManager";
constexpr const char* keptRewardKey = "kept_reward";  // "source:stock before the grant"

// Gives -1 for an unknown source, which KeepReward and GrantKeptReward both take as nothing to
// pay.
int StockOf(const std::string& source) {
    if (source == "hint") return Profile::hint();
    if (source == "diamond") return Profile::diamond();
    if (source == "spin_remaining") return Profile::spin_remaining();
    if (source == "pass") return Profile::pass();
    return -1;
}

void Notify(Notifications::NotificationType type, const char* titleKey, const char* messageKey) {
    if (Notifications* n = Notifications::Instance)
        n->Notification(type, Language::Get(titleKey), Language::Get(messageKey),
                        Notifications::PictureOf(type));
}

}  // namespace

AdsManager::AdsManager() {
    Instance.Register(this);
    // BannerShow schedules this method by name, so the string here and the one passed to Invoke
    // must match.
    RegisterMethod("CheckBannerPosition", [this] { CheckBannerPosition(); });
}

AdsManager::~AdsManager() { Instance.Forget(this); }

// Null when the component is unset or is not an AdNetwork; callers treat that as ads being off.
AdNetwork* AdsManager::network() const { return dynamic_cast<AdNetwork*>(networkComponent.get()); }

void AdsManager::Start() {
    AdNetwork* n = network();
    if (!n) return;
    n->SetPauseOnBackground(true);
    n->Initialize(settings.appId);
    rewardBasedVideo_ = &n->RewardedVideo();
    // OnDestroy removes these listeners by index, so their order here must match the order there.
    videoHandlers_ = {
        rewardBasedVideo_->onLoaded.AddListener([this] { HandleRewardBasedVideoLoaded(); }),
        rewardBasedVideo_->onFailedToLoad.AddListener(
            [this](std::string m) { HandleRewardBasedVideoFailedToLoad(m); }),
        rewardBasedVideo_->onRewarded.AddListener([this](std::string type, double amount) {
            HandleRewardBasedVideoRewarded(type, amount);
        }),
        rewardBasedVideo_->onClosed.AddListener([this] { HandleRewardBasedVideoClosed(); }),
    };
    GrantKeptReward();
}

void AdsManager::OnDestroy() {
    autoOpenRewardedVideoWhenLoaded = false;
    // The video object belongs to the network and the handlers capture this, so they must be
    // removed before the manager goes. The network is checked first because the video pointer is
    // only good while the network exists, and the size check guards the indexing below.
    if (rewardBasedVideo_ && network() && videoHandlers_.size() == 4) {
        rewardBasedVideo_->onLoaded.RemoveListener(videoHandlers_[0]);
        rewardBasedVideo_->onFailedToLoad.RemoveListener(videoHandlers_[1]);
        rewardBasedVideo_->onRewarded.RemoveListener(videoHandlers_[2]);
        rewardBasedVideo_->onClosed.RemoveListener(videoHandlers_[3]);
    }
    if (bannerView_) bannerView_->Hide();
    bannerView_.reset();
    interstitial_.reset();
    rewardBasedVideo_ = nullptr;
}

AdRequest AdsManager::CreateAdRequest() const {
    AdRequest r;
    r.testDevices.push_back("SIMULATOR");
    for (const std::string& id : settings.testDevices) r.testDevices.push_back(id);
    r.keywords = {"game", "trivia", "word", "puzzle"};
    return r;
}

float AdsManager::ConvertPixelsToDP(float pixels) const {
    // At 160 dpi one pixel is one dp; at 320 dpi, 100 pixels give 50.
    return pixels / (Screen::dpi() / 160.0f);
}

// ---- banner ----

AdPosition AdsManager::PositionNow() const {
    GameObject* menu = menuPanel.get();
    return menu && menu->activeInHierarchy() ? AdPosition::Top : AdPosition::Bottom;
}

namespace {

// Unset references count as not shown, and an empty list gives false: with no blockers listed
// nothing blocks the banner, but with no banner screens listed RefreshBanner never wants it.
bool AnyShown(const std::vector<Ref<GameObject>>& objects) {
    return std::any_of(objects.begin(), objects.end(),
                       [](const Ref<GameObject>& g) { return g && g->activeInHierarchy(); });
}

}  // namespace

bool AdsManager::BannerBlocked() const { return AnyShown(bannerBlockers); }

bool AdsManager::BannerScreenShown() const { return AnyShown(bannerScreens); }

// Every blocker counts: one closing while another is up leaves the banner away.
void AdsManager::RefreshBanner() {
    // Set before BannerVisibility runs, because BannerShow refuses while this is false.
    isCapableToShow = !BannerBlocked();
    bool wanted = isCapableToShow && BannerScreenShown() && !InterstitialShowing();
    // A banner already up is only moved if needed, which avoids a second Show and another delayed
    // check.
    if (wanted && isBannerShowing && !bannerHeld_) {
        CheckBannerPosition();
        return;
    }
    BannerVisibility(wanted);
}

void AdsManager::BannerVisibility(bool visible) {
    // Recorded ahead of the early returns, so a load that finishes later sees the latest wish.
    bannerWanted_ = visible;
    // Only showing waits for the hold. Hiding takes effect at once and also cancels a show that
    // was waiting.
    bannerWaits_ = visible && bannerHeld_;
    if (bannerWaits_) return;
    if (!network()) {  // no network in this build: only what would show is kept
        isBannerShowing = visible && isCapableToShow;
        return;
    }
    if (bannerView_) visible ? BannerShow() : BannerHide();
    else if (visible) RequestBanner(true);
}

void AdsManager::HoldBanner(bool held) {
    bannerHeld_ = held;
    if (held || !bannerWaits_) return;
    // The hold and the wait are both cleared by now, so this call shows the banner instead of
    // deferring it again.
    bannerWaits_ = false;
    BannerVisibility(true);
}

void AdsManager::BannerShow() {
    if (!isCapableToShow) return;
    if (!bannerView_) {
        RequestBanner(true);
        return;
    }
    Log::Info(tag, "Banner Showing");
    // Shown where it belongs now, not first where it was made and moved half a second later.
    if (AdPosition now = PositionNow(); now != bannerPosition_) {
        bannerPosition_ = now;
        bannerView_->SetPosition(now);
    }
    bannerView_->Show();
    isBannerShowing = true;
    onBannerChanged.Invoke();
    // The second look catches a menu panel that opens or closes just after the banner is shown.
    Invoke("CheckBannerPosition", 0.5f);
}

void AdsManager::RequestBanner(bool _autoOpenbannerWhenLoaded) {
    autoOpenbannerWhenLoaded = _autoOpenbannerWhenLoaded;
    AdNetwork* n = network();
    if (!n) return;
    // The old view goes before its replacement is made. The listener is attached before Load, so
    // the loaded event cannot be missed.
    bannerView_.reset();
    bannerPosition_ = PositionNow();
    bannerView_ = n->CreateBanner(settings.bannerUnitId, bannerPosition_);
    bannerView_->onLoaded.AddListener([this] { HandleBannerLoaded(); });
    bannerView_->Load(CreateAdRequest());
}

void AdsManager::HandleBannerLoaded() {
    Log::Info(tag, "HandleBannerLoaded event received");
    // The game may have hidden the banner while it was loading, hence the check of bannerWanted_.
    // Going through BannerVisibility keeps a hold in force here too.
    if (autoOpenbannerWhenLoaded && bannerWanted_) BannerVisibility(true);
}

void AdsManager::BannerHide() {
    Log::Info(tag, "Banner Hiding");
    isBannerShowing = false;
    if (bannerView_) bannerView_->Hide();
    onBannerChanged.Invoke();
}

void AdsManager::CheckBannerPosition() {
    // The delayed call can arrive after the banner was hidden or its view destroyed.
    if (!isBannerShowing || !bannerView_) return;
    AdPosition now = PositionNow();
    if (now == bannerPosition_) return;
    bannerPosition_ = now;
    bannerView_->SetPosition(now);
    onBannerChanged.Invoke();
}

// ---- interstitials ----

void AdsManager::RequestInterstitialVideo(bool _isFromCareer) {
    isFromCareer = _isFromCareer;
    RequestInterstitial(true, isFromCareer);
}

void AdsManager::RequestInterstitial(bool isVideo, bool _isFromCareer) {
    // Counted first, so requests that reuse a loaded ad or find no network are included.
    ++interstitialsRequested;
    Log::Info(tag, std::string("RequestInterstitial. isVideo ?: ") + (isVideo ? "True" : "False"));
    if (interstitial_ && interstitial_->IsLoaded()) {
        HandleInterstitialLoaded();  // one that waits stays the one to show
        return;
    }
    AdNetwork* n = network();
    if (!n) return;
    // The career flag matters only for videos: (false, true) uses the plain interstitial unit,
    // (true, true) the career video unit and (true, false) the general video unit.
    const std::string& unit = !isVideo        ? settings.interstitialUnitId
                              : _isFromCareer ? settings.careerVideoUnitId
                                              : settings.videoUnitId;
    interstitial_ = n->CreateInterstitial(unit);
    interstitial_->onLoaded.AddListener([this] { HandleInterstitialLoaded(); });
    interstitial_->Load(CreateAdRequest());
}

void AdsManager::HandleInterstitialLoaded() {
    Log::Info(tag, "HandleInterstitialLoaded event received");
    if (InterstitialBlocked()) Log::Info(tag, "Interstitial waits for the panel over it to close");
    interstitialWaits_ = true;
    // Running the check now lets an unblocked ad show within this call instead of a frame later.
    Update();
}

bool AdsManager::InterstitialBlocked() const {
    return std::any_of(interstitialBlockeds.begin(), interstitialBlockeds.end(),
                       [](const Ref<GameObject>& g) { return g && g->activeInHierarchy(); });
}

// A due interstitial is shown at the first frame nothing blocks it: never over a popup or
// the wheel, and never under a finger in the middle of a drag (it waits for the lift).
void AdsManager::Update() {
    // The interstitial interface has no close event, so its state is compared each frame; a change
    // refreshes the banner, which brings it back after the ad closes.
    if (InterstitialShowing() != interstitialShown_) {
        interstitialShown_ = !interstitialShown_;
        RefreshBanner();
    }
    if (!interstitialWaits_ || InterstitialBlocked() || Input::touchCount() > 0) return;
    // Cleared before the attempt, so one due ad gives one attempt; if it is not ready,
    // ShowInterstitial logs an error and nothing retries.
    interstitialWaits_ = false;
    ShowInterstitial();
}

bool AdsManager::interstitialPending() const {
    return interstitialWaits_ || (interstitial_ && interstitial_->IsShowing());
}

void AdsManager::ShowInterstitial() {
    if (interstitial_ && interstitial_->IsLoaded()) {
        interstitial_->Show();
        // Taking the state here keeps Update from seeing the opening as a change on the next
        // frame.
        interstitialShown_ = InterstitialShowing();
        if (interstitialShown_) BannerVisibility(false);  // never beside a full-screen ad
    } else Log::Error(tag, "Interstitial is not ready yet");
}

// ---- rewarded videos ----

void AdsManager::RequestRewardBasedVideo(bool _autoOpenWhenLoaded) {
    autoOpenRewardedVideoWhenLoaded = _autoOpenWhenLoaded;
    if (AnalyticsManager* a =
            analyticsManager ? analyticsManager.get() : AnalyticsManager::Instance)
        a->LogEvent("pressed_rewarded_video");
    // Raised before the network check, because the failure handler below lowers the overlay again.
    onLoading.Invoke(true);
    if (!rewardBasedVideo_) {
        HandleRewardBasedVideoFailedToLoad("there is no ad network");
        return;
    }
    // A video already loaded is shown at once whatever _autoOpenWhenLoaded says; the flag matters
    // only to HandleRewardBasedVideoLoaded.
    if (rewardBasedVideo_->IsLoaded()) ShowRewardBasedVideo();
    else rewardBasedVideo_->Load(CreateAdRequest(), settings.rewardedUnitId);
}

void AdsManager::HandleRewardBasedVideoLoaded() {
    Log::Info(tag, "HandleRewardBasedVideoLoaded event received");
    if (autoOpenRewardedVideoWhenLoaded) ShowRewardBasedVideo();
}

void AdsManager::ShowRewardBasedVideo() {
    if (rewardBasedVideo_ && rewardBasedVideo_->IsLoaded()) rewardBasedVideo_->Show();
    else Log::Error(tag, "Reward based video ad is not ready yet");
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Error(tag, "HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    onLoading.Invoke(false);
    Notify(Notifications::NotificationType::Error, "error", "rewarded_fail");
}

void AdsManager::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
    Log::Info(tag, "HandleRewardBasedVideoRewarded: Type: " + type +
                       ", Amount: " + std::to_string(amount));
    KeepReward();
    VideoWatched();
}

void AdsManager::VideoWatched() {
    isVideoWatched = true;
    Log::Info(tag, "VideoWatched");
}

void AdsManager::HandleRewardBasedVideoClosed() {
    onLoading.Invoke(false);
    Log::Info(tag, "HandleRewardBasedVideoClosed event received");  // a close is no error
    // SendEnd raises onVideoDone too, so a paid close raises it twice and listeners must bear the
    // repeat.
    if (isVideoWatched) SendEnd();
    else Notify(Notifications::NotificationType::Info, "error", "rewarded_early");
    onVideoDone.Invoke();
}

void AdsManager::SendEnd() {
    onLoading.Invoke(false);
    autoOpenRewardedVideoWhenLoaded = false;
    // Reset so that a later close without a new reward does not pay again.
    isVideoWatched = false;
    onGainsEmptied.Invoke();
    if (SoundManager* s = SoundManager::Instance) s->SoundBuy();
    // Each branch raises onGained before it changes the profile, so a listener that reads the
    // stock still sees the old value. An unknown source pays nothing.
    const std::string& s = rewardVideoSource;
    if (s == "hint") {
        onGained.Invoke("hint", 1);
        Profile::setHint(Profile::hint() + 1);
    } else if (s == "diamond") {
        onGained.Invoke("diamond", 100);
        Profile::setDiamond(Profile::diamond() + 100);
    } else if (s == "pass") {
        onGained.Invoke("pass", 1);
        Profile::setPass(Profile::pass() + 1);
    } else if (s == "spin_remaining") {
        onGained.Invoke("spin_remaining", 1);
        Profile::setSpin_remaining(Profile::spin_remaining() + 1);
    }
    // Cleared only after the stock was raised. If the game stops in between, "hint:3" meets a
    // stock of 4 at the next start and is dropped, not paid twice.
    SecuredPrefs::SetString(keptRewardKey, "");  // granted: nothing is kept any more
    onVideoDone.Invoke();
}

// A reward is kept with the stock it is to be added to, as it was before: at the next
// start, a stock still at that value has not had its reward yet.
void AdsManager::KeepReward() {
    int stock = StockOf(rewardVideoSource);
    if (stock < 0) return;
    // With 250 diamonds this stores "diamond:250".
    SecuredPrefs::SetString(keptRewardKey, rewardVideoSource + ":" + std::to_string(stock));
}

void AdsManager::GrantKeptReward() {
    std::string kept = SecuredPrefs::GetString(keptRewardKey, "");
    if (kept.empty()) return;
    size_t colon = kept.find(':');
    // Stays -1 when no number can be read, which never equals a valid stock, so a malformed entry
    // is discarded.
    int before = -1;
    std::string source = colon == std::string::npos ? "" : kept.substr(0, colon);
    if (colon != std::string::npos)
        std::from_chars(kept.data() + colon + 1, kept.data() + kept.size(), before);
    // For "diamond:250", a stock of 250 is paid up to 350, while any other stock only clears the
    // entry.
    if (StockOf(source) >= 0 && StockOf(source) == before) {
        Log::Info(tag, "a reward watched before the game stopped is granted now: " + source);
        // SendEnd pays by rewardVideoSource, so the source must be restored first; SendEnd then
        // clears the entry itself.
        rewardVideoSource = source;
        SendEnd();
    } else {
        SecuredPrefs::SetString(keptRewardKey, "");
    }
}

}  // namespace hh
