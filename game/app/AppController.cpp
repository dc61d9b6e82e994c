#include "game/app/AppController.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/app/GameServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/app/AppActions.h"
#include "game/app/NewSectionSign.h"
#include "game/app/PopupHost.h"
#include "game/app/RatingSchedule.h"
#include "game/economy/ItemGain.h"
#include "game/feedback/Notifications.h"
#include "game/localization/Language.h"
#include "game/localization/NumberFormat.h"
#include "game/navigation/BackBlocker.h"
#include "game/services/PlayerAccount.h"
#include "game/state/CareerArithmetic.h"
#include "game/state/DeviceAdaptation.h"
#include "game/state/DeviceFacts.h"
#include "game/state/Profile.h"

namespace hh {

AppController::AppController() {
    Instance.Register(this);
    Device::targetFrameRate = 60;
    Device::multiTouchEnabled = true;
    Device::screenNeverSleeps = true;
    RegisterMethod("NewMapPopupClose", [this] { NewMapPopupClose(); });
    Profile::SetListener(this);
    Language::SetListener([] {
        if (AppController::Instance) AppController::Instance->LanguageChanged();
    });
}

AppController::~AppController() {
    bool answering = Instance.get() == this;
    Instance.Forget(this);
    if (!answering) return;
    // An older controller that still lives takes the counters back.
    Profile::SetListener(Instance.get());
    if (!Instance) Language::SetListener(nullptr);
}

void AppController::Start() {
    static bool registered =
        false;  // one handler for the whole run, however often the menu is rebuilt
    if (!registered) Application::lowMemory.AddListener(&AppController::OnLowMemory);
    registered = true;
    if (DeviceFacts::isLowMemoryDevice())
        Notifications::Tell(Notifications::NotificationType::Warning, "warning",
                            Language::Get("low_memory_device"));
    if (profileStartedAfresh) {
        profileStartedAfresh = false;
        Notifications::Tell(Notifications::NotificationType::Error, "error",
                            Language::Get("profile_restarted"));
    }
    GrantWaitingWheelRewards();
    Init();
}

// A spin whose turn the game did not see to its end (closed, killed) is paid at the next start.
void AppController::GrantWaitingWheelRewards() {
    std::vector<Profile::WheelItem> granted = Profile::GrantWaitingWheelRewards();
    if (granted.empty()) return;
    RemoveGainedItems();
    for (const Profile::WheelItem& item : granted) {
        Log::Info("AppController",
                  "the wheel's reward of a spin before the game stopped is granted now: " +
                      item.type + " " + std::to_string(item.amount));
        GainedAnItem(item.type, item.amount);
    }
}

void AppController::Init() {
    GameServices* services = GameServices::Active();
    if (services && services->isAuthenticated()) {
        Log::Info("AppController", "User is already signed in");
        UpdateLoginState(true);
    } else {
        SignIn();
    }
}

void AppController::SignIn() {
    Log::Info("AppController", "Signing In");
    GameServices* services = GameServices::Active();
    if (Profile::isTempAcc() || !services) {
        if (!services) Log::Info("AppController", "no game services in this build");
        ContinueAsTempAcc();
        return;
    }
    Ref<AppController> self = this;
    services->Authenticate([self](bool ok) {
        if (AppController* m = self.get()) m->UpdateLoginState(ok);
    });
}

void AppController::UpdateLoginState(bool isSignedIn) {
    Log::Info("AppController", std::string("Is Signed In?: ") + (isSignedIn ? "True" : "False"));
    GameServices* services = GameServices::Active();
    if (!isSignedIn || !services) {
        ContinueAsTempAcc();
        return;
    }
    Log::Info("AppController", "Social Player ID: " + services->userId());
    Log::Info("AppController", "Social Player Username: " + services->userName());
    PlayerAccount::KeepSignedIn(*services);
    // A score set while no account listened (a career put ahead at launch) reaches the board now.
    if (Profile::score() > 0) UpdateScoreboard();
    SetElements();
}

void AppController::ContinueAsTempAcc() {
    PlayerAccount::KeepTemporary();
    SetElements();
}

void AppController::SetElements() {
    if (ChangeLanguage* c = languageChanger.get()) c->RefreshViews();
    UpdateDiaTexts();
    UpdatePassTexts();
    UpdateHintTexts();
    UpdateSpinTexts();
    UpdateTextUsername();
    UpdateScoreboardText();
    bool firstRun = Profile::is_tut_game_finished() == 0 && Profile::career_level_real_en() == 0 &&
                    Profile::career_level_real_tr() == 0;
    if (firstRun && tutorialOnFirstRun)
        if (TutorialGuide* t = tutorialManager.get())
            t->OpenTutorial(TutorialGuide::TutorialType::Game);
    if (BackBlocker* b = startBlocker.get()) b->setEnabled(false);
}

namespace {
void SetAll(const std::vector<Ref<Text>>& texts, const std::string& value) {
    for (const Ref<Text>& r : texts)
        if (Text* t = r.get()) t->setText(value);
}
}  // namespace

void AppController::UpdateDiaTexts() {
    SetAll(diamondTexts, NumberFormat::Grouped(Profile::diamond()));
    onDiamondsChanged.Invoke();
}
void AppController::UpdateHintTexts() { SetAll(hintTexts, NumberFormat::Grouped(Profile::hint())); }
void AppController::UpdatePassTexts() { SetAll(passTexts, NumberFormat::Grouped(Profile::pass())); }
void AppController::UpdateSpinTexts() {
    SetAll(spinTexts, NumberFormat::Grouped(Profile::spin_remaining()));
    // A badge with no spin to tell of is not shown.
    for (auto& badge : spinBadges)
        if (GameObject* b = badge.get()) b->SetActive(Profile::spin_remaining() > 0);
    onSpinsChanged.Invoke();
}

void AppController::UpdateTextUsername() {
    if (Text* t = usernameText.get()) t->setText(PlayerAccount::ShownName());
}

void AppController::UpdateScoreboardText() {
    if (Text* t = scoreText.get()) t->setText(NumberFormat::Grouped(Profile::score()));
}

void AppController::UpdateScoreboard() {
    GameServices* services = GameServices::Active();
    if (!services || !services->isAuthenticated()) return;
    services->ReportScore(Profile::score(), leaderboardId, [](bool ok) {
        Log::Info("AppController",
                  std::string("Updateing scoreboard, is success?: ") + (ok ? "True" : "False"));
    });
}

void AppController::OpenLeaderboard() {
    auto tellFailure = [] {
        Notifications::Tell(Notifications::NotificationType::Error, "error",
                            Language::Get("sign_in_failed"));
    };
    GameServices* services = GameServices::Active();
    if (!services) {
        tellFailure();
        return;
    }
    if (services->isAuthenticated()) {
        services->ShowLeaderboardUI(leaderboardId);
        return;
    }
    Ref<AppController> self = this;
    services->Authenticate([self, tellFailure](bool ok) {
        AppController* m = self.get();
        GameServices* gs = GameServices::Active();
        if (!m) return;
        if (!ok || !gs) {
            tellFailure();  // the button is not left dead: the player learns why nothing opened
            return;
        }
        PlayerAccount::TakeName(*gs);
        m->UpdateScoreboard();
        m->OpenLeaderboard();
    });
}

void AppController::OnLowMemory() {
    Log::Info("AppController", "Low Memory Detected");
    DeviceAdaptation::ReleaseUnusedAssets();
    int level = Device::qualityLevel();
    if (DeviceFacts::isLowMemoryDevice()) {
        if (level != 0) DeviceAdaptation::SetQualityLevel(0);
    } else if (level != 1) {
        DeviceAdaptation::SetQualityLevel(1);
    }
}

void AppController::LanguageChanged() {
    if (ChangeLanguage* c = languageChanger.get()) c->LanguageChanged();
    // A temporary account's name is a localized text, and every counter groups its thousands anew.
    UpdateTextUsername();
    UpdateDiaTexts();
    UpdateHintTexts();
    UpdatePassTexts();
    UpdateSpinTexts();
    UpdateScoreboardText();
    if (LanguageSetterText* v = appVersionText.get()) {
        std::string line = Language::Get("u_version");
        for (size_t at; (at = line.find("[code]")) != std::string::npos;)
            line.replace(at, 6, appVersion);
        v->SetText(line, false);
    }
}

void AppController::OpenURL(const std::string& url) { AppActions::OpenPage(url, "error"); }
void AppController::OpenStore() { AppActions::OpenStore(storePackageId); }
void AppController::RateUs() { AppActions::RateUs(storePackageId); }
void AppController::ShareApp() { AppActions::Share(storePageUrl); }
void AppController::QuitGame() { AppActions::Quit(); }

void AppController::ExitConfirmPopup(bool willOpen) { ShowPopup(exitConfirmPopup.get(), willOpen); }

// ---- popups ----

void AppController::SetLayersInput(bool takesInput) {
    PopupHost::SetLayersInput(canvasGroups, takesInput);
}

void AppController::ShowPopup(GameObject* popup, bool willOpen) {
    PopupHost::Show(canvasTopOrder.get(), canvasGroups, popup, willOpen);
}

void AppController::Loading(bool willOpen) {
    isLoadingShowing = willOpen;
    if (GameObject* p = loadingPanel.get()) p->SetActive(willOpen);
    SetLayersInput(!willOpen);
}

void AppController::NoLeftPopup(bool willOpen, const std::string& need, const std::string& source) {
    isNoLeftPopupShowing = willOpen;
    if (willOpen) {
        noLeftNeed = need;
        // Left, centre, right areas and the diamond, hint, pass and spin pictures for each need.
        struct Areas {
            const char* need;
            bool left, center, right, diamond, hint, pass, spin;
        };
        static constexpr Areas table[] = {{"dia", true, true, true, true, false, false, false},
                                          {"spin", false, false, true, false, false, false, true},
                                          {"hint", true, true, true, false, true, false, false},
                                          {"pass", true, true, true, false, false, true, false}};
        for (const Areas& a : table) {
            if (need != a.need) continue;
            std::pair<GameObject*, bool> shows[] = {
                {noLeftPopupLeft.get(), a.left},       {noLeftPopupCenter.get(), a.center},
                {noLeftPopupRight.get(), a.right},     {noLeftPopupObjectDiamond.get(), a.diamond},
                {noLeftPopupObjectHint.get(), a.hint}, {noLeftPopupObjectPass.get(), a.pass},
                {noLeftPopupObjectSpin.get(), a.spin}};
            for (auto [object, shown] : shows)
                if (object) object->SetActive(shown);
        }
        if (LanguageSetterText* t = noLeftPopupTitle.get()) {
            t->key = "no_left_" + need;
            t->Set();
        }
        if (LanguageSetterText* t = noLeftPopupDetail.get()) t->SetKey("no_left_detail_" + need);
        if (!source.empty())
            if (AdsManager* ads = adsManager.get()) ads->rewardVideoSource = source;
    }
    ShowPopup(noLeftPopup.get(), willOpen);
}

namespace {
void ShowKey(const Ref<LanguageSetterText>& text, const char* key) {
    if (LanguageSetterText* t = text.get()) t->SetKey(key);
}

/// A copy of a template appended as the last child of `parent`, at its template placement.
GameObject* CreateUnder(const Template& make, GameObject* parent) {
    if (!make || !parent) return nullptr;
    return parent->Attach(make());
}

}  // namespace

void AppController::GainedAnItem(const std::string& type, int quantity) {
    ShowKey(gainTitleText, "gained_reward");
    ShowKey(gainDetailText, "rewards");
    GainPopup(true);
    if (GameObject* tile = CreateUnder(gainItem, gainSpawnPos.get()))
        if (auto* item = tile->GetComponent<ItemGain>()) item->Set(type, quantity);
}

void AppController::GainPopup(bool willOpen) { ShowPopup(gainPopup.get(), willOpen); }

// The announcement closes itself 3.5 s after it opened unless the player closes it first.
// The announcement waits for the player: it closes by its own button (or the back key).
void AppController::NewMapPopup(bool willOpen, int mapIndex) {
    if (mapIndex != -1 && willOpen) NewMapPopupCreateSign(mapIndex);
    ShowPopup(newMapPopup.get(), willOpen);
}

void AppController::NewMapPopupClose() { NewMapPopup(false, -1); }

void AppController::NewMapPopupCreateSign(int mapIndex) {
    if (GameObject* old = newMapSign.get()) hh::Destroy(old);
    Scene* s = scene();
    newMapSign = NewSectionSign::Create(newMapSignSingle, newMapSignDouble, newMapSignPos.get(),
                                        mapIndex, s ? s->fonts() : nullptr);
}

void AppController::RemoveGainedItems() {
    GameObject* spawn = gainSpawnPos.get();
    if (!spawn) return;
    for (int i = spawn->childCount() - 1; i >= 0; --i) hh::Destroy(spawn->GetChild(i));
}

void AppController::LanguageSelectPopup(bool willOpen) {
    if (willOpen)
        if (ChangeLanguage* c = languageChanger.get()) c->RefreshViews();
    ShowPopup(langPopup.get(), willOpen);
}

// One thing at a time: the rating request never opens over the map, the wheel, a popup or
// an ad; then it waits for the next level start.
bool AppController::RateUsCovered() const {
    if (AdsManager* ads = adsManager.get(); ads && ads->interstitialPending()) return true;
    return std::any_of(rateUsNeverOver.begin(), rateUsNeverOver.end(),
                       [](const Ref<GameObject>& g) { return g && g->activeInHierarchy(); });
}

void AppController::Update() {
    if (ratingAtLevelStart_) DecideRatingRequest();
}

void AppController::DecideRatingRequest() {
    if (GameObject* veil = rateUsAfter.get(); veil && veil->activeInHierarchy()) return;
    ratingAtLevelStart_ = false;
    GameObject* level = rateUsLevelScreen.get();
    if (!hasStorePage || (level && !level->activeInHierarchy()) || RateUsCovered() ||
        !RatingSchedule::DueNow())
        return;
    RatingSchedule::NoteRequestShown();
    ++ratingRequests;
    if (AnalyticsManager* a = AnalyticsManager::Instance)
        a->LogEvent("rate_us_asked", "level", std::to_string(CareerArithmetic::Counter() + 1));
    RateUsPopup();
}

void AppController::RateUsPopup() {
    if (CanvasGroup* g = menuCanvasGroup.get()) g->blocksRaycasts = g->interactable = false;
    if (GameObject* p = rateUsPopup.get()) p->SetActive(true);
}

void AppController::TopOrderCanvas(bool willOpen) {
    PopupHost::TopOrderCanvas(canvasTopOrder.get(), willOpen);
}

}  // namespace hh
