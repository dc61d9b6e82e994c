#pragma once
// The app controller: the top of the game's components. It implements what the code below
// asks of it (`AppHost`) and holds the parts that do the work, each on the scene references
// the builders wire (`AppSceneRefs`): the launch and sign-in (`LaunchSequence`), the
// counters' texts the profile refreshes through its listener (`CounterTexts`), the
// leaderboard (`LeaderboardAccess`), the shared popups (`AppPopups`, over `PopupHost`) and
// the rating request at a level's start (`RatingRequest`). Of its own it switches the
// language (the language view refreshes every localized object, then the counters and the
// version line) and takes the app-level actions of the menu buttons to `AppActions` with the
// build's settings: the store page, rating, sharing, quitting.
#include <string>

#include "engine/core/Session.h"
#include "game/app/AppPopups.h"
#include "game/app/AppSceneRefs.h"
#include "game/app/CounterTexts.h"
#include "game/app/LaunchSequence.h"
#include "game/app/LeaderboardAccess.h"
#include "game/app/RatingRequest.h"
#include "game/host/AppHost.h"

namespace hh {

class AppController : public AppHost {
public:
    /// The controller that answers (the newest live app host, when it is a controller).
    static AppController* Current();
    AppSceneRefs refs;  // wired by the scene builders

    AppController();
    ~AppController() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    LaunchSequence& launch() { return launch_; }
    CounterTexts& counters() { return counters_; }
    LeaderboardAccess& leaderboard() { return leaderboard_; }
    AppPopups& popups() { return popups_; }

    // ---- AppHost ----
    void Loading(bool willOpen) override { popups_.Loading(willOpen); }
    void NoLeftPopup(bool willOpen, const std::string& need, const std::string& source) override {
        popups_.NoLeftPopup(willOpen, need, source);
    }
    void HideNoLeftMarketOption() override { popups_.HideNoLeftMarketOption(); }
    void RemoveGainedItems() override { popups_.RemoveGainedItems(); }
    void GainedAnItem(const std::string& type, int quantity) override {
        popups_.GainedAnItem(type, quantity);
    }
    void NewMapPopup(bool willOpen, int mapIndex) override;
    void LevelStarted() override { rating_.LevelStarted(); }
    void OpenStorePage(const std::string& packageId) override;
    Event<>& diamondsChanged() override { return counters_.diamondsChanged; }
    Event<>& spinsChanged() override { return counters_.spinsChanged; }

    /// Every localized object, the counters and the version line in the language in effect.
    void LanguageChanged();
    // The app-level actions, with the build's settings.
    void OpenStore();
    void RateUs();
    void ShareApp();
    void QuitGame();

private:
    /// The popups answer what the ads manager tells of a rewarded video.
    void FollowAds();
    Ref<AdsManager> followedAds_;
    struct AdsListeners {
        int loading = 0, gainsEmptied = 0, gained = 0, videoDone = 0;  // 0: none added
    } adsListeners_;
    LeaderboardAccess leaderboard_{*this};
    CounterTexts counters_{refs, leaderboard_};
    AppPopups popups_{refs};
    RatingRequest rating_{refs, popups_};
    LaunchSequence launch_{*this, refs};

public:
    /// What a session holds of this class.
    struct Settings {
        // Settings of the build.
        std::string leaderboardId, storePackageId;
        /// The settings name a store page: without one there is no rating to ask for.
        bool hasStorePage = true;
        std::string storePageUrl;  // the game's page, named in the invitation (empty: none)
        /// The version the settings screen shows, set at launch from the build's version.
        std::string appVersion;
        /// The launch found the profile damaged and started a fresh one (the damaged file kept
        /// aside): the player is told at the next start of the controller, once.
        bool profileStartedAfresh = false;
        /// A first run opens the tutorial; the development screens (--popup, --notify) want the
        /// main menu instead and leave the tutorial for the next run.
        bool tutorialOnFirstRun = true;
    };
    static Settings& settings() { return Session::Part<Settings>(); }
};

}  // namespace hh
