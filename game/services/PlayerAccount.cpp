/*
 * Writes the player's id and name to the profile and works out the name to show.
 */
#include "game/services/PlayerAccount.h"

#include "engine/app/GameServices.h"
#include "game/localization/Language.h"
#include "game/state/Profile.h"
#include "game/text/Utf8.h"

namespace hh {

namespace {
/// The name a temporary account is stored under; it is never shown as it is.
constexpr const char* tempAccountName = "username";
}  // namespace

void PlayerAccount::KeepSignedIn(const GameServices& services) {
    // The id decides, not the name, so a temporary account, which has no id, gives way to the
    // first sign-in.
    if (!Profile::socialUserID().empty()) return;
    Profile::setSocialUserID(services.userId());
    TakeName(services);
}

void PlayerAccount::TakeName(const GameServices& services) {
    Profile::setUsername(Utf8::ToUpperInvariant(services.userName()));
}

void PlayerAccount::KeepTemporary() {
    if (!Profile::username().empty()) return;
    Profile::setUsername(tempAccountName);
    Profile::setIsTempAcc(1);
}

std::string PlayerAccount::ShownName() {
    std::string name = Profile::username();
    // A signed-in "username" is stored in upper case and so does not match the temporary marker.
    if (name.empty() || name == tempAccountName)
        return Utf8::ToUpperInvariant(Language::Get("username"));
    return name;
}

}  // namespace hh
