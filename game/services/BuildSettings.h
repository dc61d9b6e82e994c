#pragma once
// The build settings of the game, read from data/settings.json (or --settings):
// the secured store's pass phrase and salt, the push service's app id, the
// leaderboard id, the store package id, the remote settings'
// URL, analytics, and device facts that override what the machine reports, so a
// low-memory or tall-screen phone can be tried on a desktop.
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/AdsSettings.h"
#include "game/services/CrossPromotionSettings.h"

namespace hh {

struct BuildSettings {
    std::string passPhrase;  // never logged
    std::string salt;        // never logged
    std::string pushAppId;   // the push service's id of this app (public, not a secret)
    std::string leaderboardId, storePackageId;
    // Where a desktop opens a store page: this + the package id (https; empty: no store page).
    std::string storePageBaseUrl;
    // The local game-services account: how a sign-in ends (succeed, fail, cancel) and the
    // name it is made with (empty: the word for a player in the language in effect).
    std::string signIn = "succeed", playerName;
    std::optional<std::string> systemLanguage;
    std::optional<int> totalMemoryMB;
    std::optional<int> screenWidth, screenHeight;
    AdsSettings ads;                        // the "ads" object
    CrossPromotionSettings crossPromotion;  // the "cross_promotion" object
    // The remote settings' address: https, or http to this machine only (127.0.0.1,
    // localhost, [::1]), where nobody between can change the answer. Empty: none.
    std::string remoteConfigUrl;
    // The game's online service ("services": {"url"}): the same rule as the remote
    // settings' address. Empty: the local stand-in and the local profile only.
    std::string servicesUrl;
    // The "analytics" object: whether events are written, and the size in KiB at which a
    // back end's file is rotated.
    bool analyticsEnabled = true;
    int analyticsFileLimitKB = 1024;

    /// Reads the file; nothing, with a reason, when it is missing or malformed.
    static std::optional<BuildSettings> Load(const std::string& path, std::string& error);
    /// The same from the file's text; `source` names it in the reason.
    static std::optional<BuildSettings> Parse(std::string_view json, const std::string& source,
                                              std::string& error);
    /// An address the remote settings may come from (see remoteConfigUrl).
    static bool RemoteUrlAllowed(std::string_view url);
};

}  // namespace hh
