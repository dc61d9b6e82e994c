/*
 * Passes the configured id and the choice of system notifications to PushService between its
 * opening and closing calls.
 */
#include "game/app/PushRegistration.h"

#include "game/app/PushService.h"

namespace hh {

void PushRegistration::Start() {
    PushService::StartInit(configuredAppId);
    PushService::InFocusDisplaying(PushService::Display::Notification);
    PushService::EndInit();
    PushService::InFocusDisplaying(PushService::Display::Notification);
}

}  // namespace hh
