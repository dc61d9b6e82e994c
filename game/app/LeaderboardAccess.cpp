/*
 * Sends the career score to the game services and opens their leaderboard. Open shows the board at
 * once for a signed-in player; otherwise it signs in, reports the score and calls itself again.
 */
#include "game/app/LeaderboardAccess.h"

#include "engine/app/GameServices.h"
#include "engine/core/Log.h"
#include "game/app/AppController.h"
#include "game/feedback/Notifications.h"
#include "game/localization/Language.h"
#include "game/services/PlayerAccount.h"
#include "game/state/Profile.h"

namespace hh {

void LeaderboardAccess::ReportScore() {
    GameServices* services = GameServices::Active();
    // Without a signed-in account the score is dropped here, not queued. It stays in the profile,
    // and the reports made after a sign-in send it.
    if (!services || !services->isAuthenticated()) return;
    services->ReportScore(Profile::score(), AppController::settings().leaderboardId, [](bool ok) {
        Log::Info("AppController",
                  std::string("Updateing scoreboard, is success?: ") + (ok ? "True" : "False"));
    });
}

void LeaderboardAccess::Open() {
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
        services->ShowLeaderboardUI(AppController::settings().leaderboardId);
        return;
    }
    // The answer may come after the controller is gone, so the callback reaches it through a Ref
    // and does nothing when it is empty.
    Ref<AppController> self = &owner_;
    services->Authenticate([self, tellFailure](bool ok) {
        AppController* m = self.get();
        GameServices* gs = GameServices::Active();
        if (!m) return;
        if (!ok || !gs) {
            tellFailure();  // the button is not left dead: the player learns why nothing opened
            return;
        }
        PlayerAccount::TakeName(*gs);
        // Reported before opening, so the request with the new score goes out ahead of the board's
        // own.
        m->leaderboard().ReportScore();
        m->leaderboard().Open();
    });
}

}  // namespace hh
