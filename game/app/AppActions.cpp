/*
 * Carries out the menu's app-level actions through the platform layer and tells the player the
 * outcome where there is something to tell. Store and rating requests both end in OpenPage, which
 * holds the one failure message.
 */
#include "game/app/AppActions.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/localization/Language.h"
#include "game/state/CareerArithmetic.h"
#include "game/state/CareerTables.h"
#include "game/state/Profile.h"

namespace hh {

void AppActions::OpenPage(const std::string& url, const std::string& nameKey) {
    // The key is captured by value, so the callback has its own copy if it runs after this call
    // has returned.
    auto tell = [nameKey] {
        Notifications::Tell(Notifications::NotificationType::Error, nameKey,
                            Language::Get("url_cannot_open"));
    };
    if (!Application::OpenURL(url, tell)) tell();
}

void AppActions::OpenStore(const std::string& packageId) {
    OpenPage("market://details?id=" + packageId, "store_link");
}

void AppActions::RateUs(const std::string& packageId) {
    // Marked before the store is opened, so the mark stays even when the page cannot be shown.
    Profile::setRate_us_clicked(1);
    if (AnalyticsManager* a = AnalyticsManager::Instance) a->LogEvent("rate_us");
    OpenStore(packageId);
}

std::string AppActions::Invitation(const std::string& gamePage) {
    std::string line = Language::Get("share");
    // One past the counter, capped at the last career edge: with a last edge of 100, a counter of
    // 4 gives 5 and a counter of 100 stays at 100.
    const int reached =
        std::min(CareerArithmetic::Counter() + 1, CareerTables::careerPathEdges.back());
    // Only the first placeholder is filled; 7 is the length of "{level}". A text without one is
    // used as it is.
    if (size_t at = line.find("{level}"); at != std::string::npos)
        line.replace(at, 7, std::to_string(reached));
    return gamePage.empty() ? line : line + "\n" + gamePage;
}

void AppActions::Share(const std::string& gamePage) {
    if (Application::SetClipboard(Invitation(gamePage)))
        Notifications::Tell(Notifications::NotificationType::Info, "info",
                            Language::Get("share_copied"));
    else
        Notifications::Tell(Notifications::NotificationType::Error, "error",
                            Language::Get("share_failed"));
}

void AppActions::Quit() { Application::Quit(); }

}  // namespace hh
