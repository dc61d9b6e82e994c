/*
 * Hands the configured app id to the push service and completes its init when the component
 * starts.
 */
#include "game/services/PushRegistration.h"

#include "game/services/PushService.h"

namespace hh {

void PushRegistration::Start() {
    PushService::StartInit(configured().configuredAppId);
    PushService::InFocusDisplaying(PushService::Display::Notification);
    PushService::EndInit();
    PushService::InFocusDisplaying(PushService::Display::Notification);
}

}  // namespace hh
