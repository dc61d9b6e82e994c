/*
 * Joins the app's parts: it registers the counters and the language handler as listeners, passes
 * the ads manager's events to the popups and starts the launch. Listeners are taken in the
 * constructor and handed on in the destructor, so a newer controller can replace an older one that
 * is still alive. The ads listeners have a shorter span, from Start to OnDestroy.
 */
#include "game/app/AppController.h"

#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/app/AppActions.h"
#include "game/localization/Language.h"
#include "game/state/Profile.h"

namespace hh {

AppController* AppController::Current() {
    // Null when there is no app host or the newest one is not a controller, so callers check the
    // result.
    return dynamic_cast<AppController*>(AppHost::Instance.get());
}

AppController::AppController() {
    RegisterMethod("NewMapPopupClose", [this] { popups_.NewMapPopupClose(); });
    Profile::SetListener(&counters_);
    // Captures no controller: the current one is looked up at each change, so this handler stays
    // right when controllers come and go.
    Language::SetListener([] {
        if (AppController* m = Current()) m->LanguageChanged();
    });
}

AppController::~AppController() {
    // Must be read before Forget, after which Instance no longer names this controller. One that
    // was not answering leaves the listeners alone, as they belong to a newer one.
    bool answering = Instance.get() == this;
    Instance.Forget(this);
    if (!answering) return;
    // An older controller that still lives takes the counters back.
    AppController* older = Current();
    Profile::SetListener(older ? &older->counters_ : nullptr);
    // With an older controller left, the language handler can stay, since it finds that one by
    // itself.
    if (!older) Language::SetListener(nullptr);
}

void AppController::Start() {
    // Comes before the launch, so ads events raised during it already reach the popups.
    FollowAds();
    launch_.Start();
}

void AppController::FollowAds() {
    AdsManager* ads = refs.adsManager.get();
    if (!ads) return;
    // Remembered apart from `refs`, so OnDestroy removes the listeners from the manager they were
    // added to, even if the wiring has changed since.
    followedAds_ = ads;
    Ref<AppController> self = this;
    adsListeners_.loading = ads->onLoading.AddListener([self](bool shown) {
        if (AppController* m = self.get()) m->popups_.Loading(shown);
    });
    adsListeners_.gainsEmptied = ads->onGainsEmptied.AddListener([self] {
        if (AppController* m = self.get()) m->popups_.RemoveGainedItems();
    });
    adsListeners_.gained = ads->onGained.AddListener([self](std::string type, int quantity) {
        if (AppController* m = self.get()) m->popups_.GainedAnItem(type, quantity);
    });
    adsListeners_.videoDone = ads->onVideoDone.AddListener([self] {
        AppController* m = self.get();
        // A finished video closes the out-of-stock popup only if it is up; otherwise the close
        // would run for a popup that was never opened.
        if (m && m->popups_.isNoLeftPopupShowing()) m->popups_.NoLeftPopupClose();
    });
}

void AppController::OnDestroy() {
    AdsManager* ads = followedAds_.get();
    if (!ads) return;
    ads->onLoading.RemoveListener(adsListeners_.loading);
    ads->onGainsEmptied.RemoveListener(adsListeners_.gainsEmptied);
    ads->onGained.RemoveListener(adsListeners_.gained);
    ads->onVideoDone.RemoveListener(adsListeners_.videoDone);
}

void AppController::Update() { rating_.Update(); }

void AppController::NewMapPopup(bool willOpen, int mapIndex) {
    Scene* s = scene();
    popups_.NewMapPopup(willOpen, mapIndex, s ? s->fonts() : nullptr);
}

void AppController::OpenStorePage(const std::string& packageId) {
    AppActions::OpenStore(packageId);
}

void AppController::LanguageChanged() {
    if (ChangeLanguage* c = refs.languageChanger.get()) c->LanguageChanged();
    // A temporary account's name is a localized text, and every counter groups its thousands anew.
    counters_.RefreshAll();
    if (LanguageSetterText* v = refs.appVersionText.get()) {
        std::string line = Language::Get("u_version");
        // Fills each marker in the text: with version 1.2, "v[code]" becomes "v1.2".
        for (size_t at; (at = line.find("[code]")) != std::string::npos;)
            line.replace(at, 6, settings().appVersion);
        v->SetText(line, false);
    }
}

void AppController::OpenStore() { AppActions::OpenStore(settings().storePackageId); }
void AppController::RateUs() { AppActions::RateUs(settings().storePackageId); }
void AppController::ShareApp() { AppActions::Share(settings().storePageUrl); }
void AppController::QuitGame() { AppActions::Quit(); }

}  // namespace hh
