/*
 * Turns a name into a call on the running game, so that a notification or popup can be looked at
 * without playing up to it. Both methods look up their live object first and do nothing when there
 * is none. A popup name is either matched whole or split into a prefix and an argument, and a name
 * that fits nothing is ignored.
 */
#include "scene/DevelopmentScreens.h"

#include "game/ads/AdsManager.h"
#include "game/app/AppController.h"
#include "game/feedback/Notifications.h"
#include "game/localization/Language.h"

namespace hh {

void DevelopmentScreens::Notification(const std::string& kind) {
    using N = Notifications;
    N* nohut = N::Instance;
    if (!nohut) return;
    // Any other kind, an unknown one included, ends in the info branch.
    if (kind == "error")
        nohut->Notification(N::NotificationType::Error, Language::Get("error"),
                            Language::Get("career_same_word"), N::NotificationImageType::Error);
    else if (kind == "warning")
        nohut->Notification(N::NotificationType::Warning, Language::Get("warning"),
                            Language::Get("low_memory_device"), N::NotificationImageType::Warning);
    else
        nohut->Notification(N::NotificationType::Info, Language::Get("info"),
                            Language::Get("info_progress_safe"), N::NotificationImageType::Info);
}

void DevelopmentScreens::Popup(const std::string& name) {
    AppController* m = AppController::Current();
    if (!m) return;
    if (name.rfind("no_left_", 0) == 0) {
        // The prefix is 8 characters long: "no_left_dia" leaves "dia", which is passed on along
        // with "diamond". A need without its own case is passed twice as it is.
        std::string need = name.substr(8);
        m->NoLeftPopup(true, need,
                       need == "dia"    ? "diamond"
                       : need == "spin" ? "spin_remaining"
                                        : need);
    } else if (name == "gain") {
        m->RemoveGainedItems();
        m->GainedAnItem("diamond", 100);
        m->GainedAnItem("hint", 2);
        m->GainedAnItem("pass", 3);
        m->GainedAnItem("spin_remaining", 1);
    } else if (name.rfind("section_", 0) == 0) {
        // The rest of the name must begin with a number, as in "section_3": std::stoi throws when
        // it finds no digits.
        m->NewMapPopup(true, std::stoi(name.substr(8)));
    } else if (name == "language") {
        m->popups().LanguageSelectPopup(true);
    } else if (name == "rate") {
        m->popups().RateUsPopup();
    } else if (name == "loading") {
        m->Loading(true);
    } else if (name == "leaderboard") {
        m->leaderboard().Open();
    } else if (AdsManager* ads = m->refs.adsManager.get(); ads && name == "interstitial") {
        // Reached only with an ads manager; without one, this name and "rewarded" do nothing.
        ads->RequestInterstitial(false, false);
    } else if (ads && name == "rewarded") {
        ads->rewardVideoSource = "diamond";
        ads->RequestRewardBasedVideo(true);
    }
}

}  // namespace hh
