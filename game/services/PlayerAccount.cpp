#include "game/services/PlayerAccount.h"

#include "engine/app/GameServices.h"
#include "game/localization/Language.h"
#include "game/state/Global.h"
#include "game/text/Utf8.h"

namespace hh {

namespace {
/// The name a temporary account is stored under; it is never shown as it is.
constexpr const char* tempAccountName = "username";
}  // namespace

void PlayerAccount::KeepSignedIn(const GameServices& services) {
    if (!Global::socialUserID().empty()) return;
    Global::setSocialUserID(services.userId());
    TakeName(services);
}

void PlayerAccount::TakeName(const GameServices& services) {
    Global::setUsername(Utf8::ToUpperInvariant(services.userName()));
}

void PlayerAccount::KeepTemporary() {
    if (!Global::username().empty()) return;
    Global::setUsername(tempAccountName);
    Global::setIsTempAcc(1);
}

std::string PlayerAccount::ShownName() {
    std::string name = Global::username();
    if (name.empty() || name == tempAccountName)
        return Utf8::ToUpperInvariant(Language::Get("username"));
    return name;
}

}  // namespace hh
