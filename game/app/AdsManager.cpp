/*
 * Answers ad requests without a network: the banner is a flag, interstitials are a count, and a
 * rewarded request runs its whole failing course inside the call.
 */
#include "game/app/AdsManager.h"

#include "game/app/AnalyticsManager.h"
#include "game/app/Language.h"
#include "game/app/Maintainer.h"
#include "game/app/UtilScript.h"
#include "game/feedback/Nohut.h"

namespace hh {

void AdsManager::BannerVisibility(bool visible) {
    UtilScript::Log("AdsManager", std::string("BannerVisibility(") + (visible ? "true" : "false") + ") (no ads yet)");
    isBannerShowing = visible;
}

void AdsManager::RequestInterstitialVideo(bool _isFromCareer) {
    isFromCareer = _isFromCareer;
    ++interstitialsRequested;
    UtilScript::Log("AdsManager", std::string("RequestInterstitialVideo(") + (_isFromCareer ? "true" : "false") +
                                      ") (no ad network yet)");
}

// The press is logged before the outcome is known. `rewardVideoSource` has to be set beforehand,
// since it is read here for the log line; no reward is paid on this path.
void AdsManager::RequestRewardBasedVideo(bool _autoOpenWhenLoaded) {
    autoOpenRewardedVideoWhenLoaded = _autoOpenWhenLoaded;
    if (AnalyticsManager* a = AnalyticsManager::Instance) a->LogEvent("pressed_rewarded_video");
    if (Maintainer* m = Maintainer::Instance) m->Loading(true);
    UtilScript::Log("AdsManager", "rewarded video for \"" + rewardVideoSource + "\" failed to load: no ad network yet");
    if (Maintainer* m = Maintainer::Instance) m->Loading(false);
    // Told only after the loading overlay has been lowered. Each helper is optional, and a missing
    // one skips just its own step.
    if (Nohut* n = Nohut::Instance)
        n->Notification(Nohut::NotificationType::Error, Language::Get("error"), Language::Get("rewarded_fail"),
                        Nohut::NotificationImageType::Error);
}

}  // namespace hh
