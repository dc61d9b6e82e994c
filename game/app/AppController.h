#pragma once
// The app controller: the launch sequence (sign-in or a temporary account, then
// every counter on screen and, on a first run, the tutorial), the counters that the
// profile refreshes through its listener, the leaderboard, a language switch (the
// language view refreshes every localized object, then the version line), the
// low-memory warning, the shared popups (loading, out of stock, gains, the new
// section, language, rating, leaving) over the top-order canvas, and the app-level
// actions of the menu buttons: the legal pages, the store page, rating, sharing, quitting.
// It keeps the operations and the references the screens set; the work of each is in
// a small part: AppActions (the app-level actions), PopupHost (how a modal popup takes
// the screen), NewSectionSign (the announcement's sign), PlayerAccount (the account
// the profile keeps and the name shown for it).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/localization/ChangeLanguage.h"
#include "game/localization/LanguageSetterText.h"
#include "game/state/IProfileListener.h"
#include "game/tutorial/TutorialGuide.h"

namespace hh {

class AdsManager;
class BackBlocker;

class AppController : public Component, public IProfileListener {
public:
    static inline InstanceHandle<AppController> Instance;
    Ref<ChangeLanguage> languageChanger;
    Ref<LanguageSetterText> appVersionText;
    std::vector<Ref<Text>> diamondTexts, hintTexts, passTexts, spinTexts;
    std::vector<Ref<GameObject>> spinBadges;  // shown only while spins are left
    Ref<Text> usernameText, scoreText;
    Ref<TutorialGuide> tutorialManager;
    // Popups and the layers below them.
    Ref<GameObject> loadingPanel, creditsPanel, canvasTopOrder, langPopup, rateUsPopup, gainPopup,
        gainSpawnPos, noLeftPopup;
    std::vector<Ref<CanvasGroup>> canvasGroups;
    Ref<CanvasGroup> menuCanvasGroup;
    Ref<AdsManager> adsManager;
    /// The swipe-back route of pages that push their close buttons.
    /// Holds the back key from the launch until the first screen is settled: the sign-in
    /// answered and, on a first run, the tutorial up (else the key would ask to leave the
    /// menu that the tutorial is about to cover).
    Ref<BackBlocker> startBlocker;
    // The out-of-stock popup: its three option areas, the three pictures and the title.
    Ref<GameObject> noLeftPopupLeft, noLeftPopupCenter, noLeftPopupRight;
    Ref<GameObject> noLeftPopupObjectDiamond, noLeftPopupObjectHint, noLeftPopupObjectPass,
        noLeftPopupObjectSpin;
    Ref<LanguageSetterText> noLeftPopupTitle;
    Ref<LanguageSetterText> noLeftPopupDetail;  // what the player can do about it
    // The gain popup's tiles and texts; the new-section announcement and its signs.
    Template gainItem;
    Ref<LanguageSetterText> gainTitleText, gainDetailText;
    Ref<GameObject> newMapPopup, newMapSignPos, newMapSign;
    Ref<GameObject> exitConfirmPopup;  // asks before the game ends
    /// A level's rating request is put off to the next level start while any of these is up
    /// (the map, the wheel, a shared popup) or an interstitial is due or on screen; it is
    /// decided once the level screen (`rateUsLevelScreen`) is in front and the transition
    /// (`rateUsAfter`) has gone.
    std::vector<Ref<GameObject>> rateUsNeverOver;
    Ref<GameObject> rateUsLevelScreen, rateUsAfter;
    Template newMapSignSingle, newMapSignDouble;  // texts at child 0 (and 1)
    bool isLoadingShowing = false;
    bool isNoLeftPopupShowing = false;
    std::string
        noLeftNeed;  // what the out-of-stock popup last told of: "hint", "pass", "dia" or "spin"
    /// The diamonds in the profile changed (after their texts are written).
    Event<> onDiamondsChanged;
    Event<> onSpinsChanged;
    // Settings of the build.
    static inline std::string leaderboardId, storePackageId;
    /// The settings name a store page: without one there is no rating to ask for.
    static inline bool hasStorePage = true;
    static inline std::string
        storePageUrl;  // the game's page, named in the invitation (empty: none)
    /// The version the settings screen shows, set at launch from the build's version.
    static inline std::string appVersion;
    /// The launch found the profile damaged and started a fresh one (the damaged file kept
    /// aside): the player is told at the next start of the controller, once.
    static inline bool profileStartedAfresh = false;
    /// A first run opens the tutorial; the development screens (--popup, --notify) want the
    /// main menu instead and leave the tutorial for the next run.
    static inline bool tutorialOnFirstRun = true;

    AppController();
    ~AppController() override;
    void Start() override;
    void Update() override;

    void Init();
    /// Pays the wheel rewards of spins the game closed during, and shows them.
    void GrantWaitingWheelRewards();
    void SignIn();
    void UpdateLoginState(bool isSignedIn);
    void ContinueAsTempAcc();
    void SetElements();

    void UpdateSpinTexts() override;
    void UpdateDiaTexts() override;
    void UpdatePassTexts() override;
    void UpdateHintTexts() override;
    void UpdateTextUsername() override;
    void UpdateScoreboardText() override;
    void UpdateScoreboard() override;
    void OpenLeaderboard();

    void Loading(bool willOpen);
    void NoLeftPopup(bool willOpen, const std::string& need, const std::string& source);
    void NoLeftPopupClose() { NoLeftPopup(false, "", ""); }
    void GainedAnItem(const std::string& type, int quantity);
    void GainPopup(bool willOpen);
    void NewMapPopup(bool willOpen, int mapIndex);
    void NewMapPopupClose();
    void NewMapPopupCreateSign(int mapIndex);
    void RemoveGainedItems();
    void LanguageSelectPopup(bool willOpen);
    /// Opens the rate popup.
    void RateUsPopup();
    /// A level has started: once it is in front, the rating request comes if the schedule
    /// (`RatingSchedule`) says so and nothing is in front of the level.
    void LevelStarted() { ratingAtLevelStart_ = true; }
    int ratingRequests = 0;  // shown at level starts in this run
    void TopOrderCanvas(bool willOpen);
    void LanguageChanged();
    /// The system's low-memory warning: free what can be freed and lower the quality a step.
    static void OnLowMemory();

    void OpenURL(const std::string& url);
    void OpenStore();
    void RateUs();
    void ShareApp();
    void QuitGame();
    /// The question before leaving: its yes quits, its no and close keep playing.
    void ExitConfirmPopup(bool willOpen);

private:
    /// Something the request never stands over is up.
    bool RateUsCovered() const;
    /// At a level's start, once its transition is over: the request, when due and uncovered.
    void DecideRatingRequest();
    bool ratingAtLevelStart_ = false;
    void SetLayersInput(bool takesInput);
    void ShowPopup(GameObject* popup, bool willOpen);
};

}  // namespace hh
