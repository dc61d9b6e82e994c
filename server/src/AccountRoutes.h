#pragma once
// Accounts: sign-in by device, the player's name, and link codes that move a device
// onto another account.
//   POST /v1/accounts/device {"device_id"}  -> {"account_id","token","name"}
//        a new device makes an account; a known one needs its own token (a device id
//        is no secret) and gets a fresh one, the old one ending
//   PUT  /v1/accounts/me {"name"}           -> {"account_id","name"}
//   POST /v1/accounts/link-code             -> {"code","expires_in"}
//   POST /v1/accounts/link {"code"}         -> {"account_id","token","name"}
#include "src/HttpApi.h"

namespace hhs {

class AccountRoutes {
public:
    static void Register(HttpApi& api, Service& service);

private:
    static Reply SignIn(Service& s, Call& call);
    static Reply Rename(Service& s, Call& call);
    static Reply NewLinkCode(Service& s, Call& call);
    static Reply Link(Service& s, Call& call);
};

}  // namespace hhs
