#pragma once
// The player's account as the profile keeps it: the signed-in player's id and name
// (kept from the first sign-in), or a temporary account when there is no sign-in, and
// the name shown for it (upper case; a temporary account shows the localized word for
// a player in the language in effect).
#include <string>

namespace hh {

class GameServices;

class PlayerAccount {
public:
    /// The signed-in account, kept unless the profile already holds one.
    static void KeepSignedIn(const GameServices& services);
    /// The signed-in name replaces the one shown (after a sign-in asked for by the leaderboard).
    static void TakeName(const GameServices& services);
    /// A temporary account, unless the profile already holds a name.
    static void KeepTemporary();
    static std::string ShownName();
};

}  // namespace hh
