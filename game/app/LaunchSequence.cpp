/*
 * Runs the steps from the controller's start to a usable first screen. Start sets up the device,
 * tells pending notices and pays waiting rewards, then goes through SignIn or straight to
 * SignedIn. A signed-in account and a temporary one both finish in SetElements, which fills the
 * counters and switches off the start blocker. The sign-in answer may arrive later, so nothing
 * after the Authenticate call may assume it is there.
 */
#include "game/app/LaunchSequence.h"

#include "engine/app/Application.h"
#include "engine/app/GameServices.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/app/AppController.h"
#include "game/feedback/Notifications.h"
#include "game/localization/Language.h"
#include "game/navigation/BackBlocker.h"
#include "game/services/PlayerAccount.h"
#include "game/state/DeviceAdaptation.h"
#include "game/state/DeviceFacts.h"
#include "game/state/Profile.h"
#include "game/tutorial/TutorialGuide.h"

namespace hh {

void LaunchSequence::Start() {
    Device::facts().targetFrameRate = 60;
    Device::facts().multiTouchEnabled = true;
    Device::facts().screenNeverSleeps = true;
    static bool registered =
        false;  // one handler for the whole run, however often the menu is rebuilt
    if (!registered) Application::warnings().lowMemory.AddListener(&LaunchSequence::OnLowMemory);
    registered = true;
    if (DeviceFacts::isLowMemoryDevice())
        Notifications::Tell(Notifications::NotificationType::Warning, "warning",
                            Language::Get("low_memory_device"));
    if (AppController::settings().profileStartedAfresh) {
        // Cleared before telling, so the notice appears once even when the menu is rebuilt and
        // Start runs again.
        AppController::settings().profileStartedAfresh = false;
        Notifications::Tell(Notifications::NotificationType::Error, "error",
                            Language::Get("profile_restarted"));
    }
    GrantWaitingWheelRewards();
    GameServices* services = GameServices::Active();
    if (services && services->isAuthenticated()) {
        Log::Info("AppController", "User is already signed in");
        SignedIn(true);
    } else {
        SignIn();
    }
}

// A spin whose turn the game did not see to its end (closed, killed) is paid at the next start.
void LaunchSequence::GrantWaitingWheelRewards() {
    std::vector<Profile::WheelItem> granted = Profile::GrantWaitingWheelRewards();
    if (granted.empty()) return;
    // Cleared once before the loop and not inside it, so that several granted rewards are shown
    // together.
    owner_.popups().RemoveGainedItems();
    for (const Profile::WheelItem& item : granted) {
        Log::Info("AppController",
                  "the wheel's reward of a spin before the game stopped is granted now: " +
                      item.type + " " + std::to_string(item.amount));
        owner_.popups().GainedAnItem(item.type, item.amount);
    }
}

void LaunchSequence::SignIn() {
    Log::Info("AppController", "Signing In");
    GameServices* services = GameServices::Active();
    // A player who already has a temporary account is not asked to sign in at launch.
    if (Profile::isTempAcc() || !services) {
        if (!services) Log::Info("AppController", "no game services in this build");
        ContinueAsTempAcc();
        return;
    }
    // The callback holds a Ref and looks the controller up when the answer comes. Capturing this
    // would leave a dangling pointer if the scene were rebuilt in the meantime.
    Ref<AppController> self = &owner_;
    services->Authenticate([self](bool ok) {
        if (AppController* m = self.get()) m->launch().SignedIn(ok);
    });
}

void LaunchSequence::SignedIn(bool isSignedIn) {
    Log::Info("AppController", std::string("Is Signed In?: ") + (isSignedIn ? "True" : "False"));
    GameServices* services = GameServices::Active();
    // The services are fetched and tested again because this may run long after SignIn made its
    // own test. A refused sign-in does not stop the launch; it continues as a temporary account.
    if (!isSignedIn || !services) {
        ContinueAsTempAcc();
        return;
    }
    Log::Info("AppController", "Social Player ID: " + services->userId());
    Log::Info("AppController", "Social Player Username: " + services->userName());
    // Has to come before SetElements, whose refresh writes the name that PlayerAccount gives at
    // that moment.
    PlayerAccount::KeepSignedIn(*services);
    // A score set while no account listened (a career put ahead at launch) reaches the board now.
    if (Profile::score() > 0) owner_.leaderboard().ReportScore();
    SetElements();
}

void LaunchSequence::ContinueAsTempAcc() {
    PlayerAccount::KeepTemporary();
    SetElements();
}

void LaunchSequence::SetElements() {
    if (ChangeLanguage* c = refs_.languageChanger.get()) c->RefreshViews();
    owner_.counters().RefreshAll();
    // Counts as a first run only while the tutorial is unfinished and both career levels are 0;
    // progress in either language is enough to keep the tutorial from opening.
    bool firstRun = Profile::is_tut_game_finished() == 0 && Profile::career_level_real_en() == 0 &&
                    Profile::career_level_real_tr() == 0;
    if (firstRun && AppController::settings().tutorialOnFirstRun)
        if (TutorialGuide* t = refs_.tutorialManager.get())
            t->OpenTutorial(TutorialGuide::TutorialType::Game);
    // Switched off last, when the counters are written and a first run's tutorial has been opened.
    if (BackBlocker* b = refs_.startBlocker.get()) b->setEnabled(false);
}

// Static, so the handler registered once in Start depends on no LaunchSequence object and stays
// valid when the menu is rebuilt.
void LaunchSequence::OnLowMemory() {
    Log::Info("AppController", "Low Memory Detected");
    DeviceAdaptation::ReleaseUnusedAssets();
    int level = Device::qualityLevel();
    if (DeviceFacts::isLowMemoryDevice()) {
        // The level is set only when it differs, so repeated warnings do not apply the same
        // quality again.
        if (level != 0) DeviceAdaptation::SetQualityLevel(0);
    } else if (level != 1) {
        DeviceAdaptation::SetQualityLevel(1);
    }
}

}  // namespace hh
