#pragma once
// The app-level actions behind the menu and settings buttons: the store page (a page the system
// cannot open is named to the player in the language in effect; its address means nothing to a
// player and is never shown), rating, sharing through the clipboard, and leaving.
#include <string>

#include "game/feedback/Notifications.h"

namespace hh {

class AppActions {
public:
    /// Any page; `nameKey` is the text that names it when it cannot be opened.
    static void OpenPage(const std::string& url, const std::string& nameKey);
    static void OpenStore(const std::string& packageId);
    /// Marks the rating as given, logs it and opens the store page.
    static void RateUs(const std::string& packageId);
    /// The desktop's share sheet is the clipboard: the invitation goes there and the player is
    /// told.
    static void Share(const std::string& gamePage);
    /// The invitation in the player's language: the level reached, then the game's page when there
    /// is one.
    static std::string Invitation(const std::string& gamePage);
    static void Quit();
};

}  // namespace hh
