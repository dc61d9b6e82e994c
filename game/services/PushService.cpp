/*
 * Keeps what each registration step was told in the session's Registered part and logs it.
 * StartInit, InFocusDisplaying and EndInit write one field each and check no order among
 * themselves; Reset restores the defaults of a new session without logging.
 */
#include "game/services/PushService.h"

#include "engine/core/Log.h"

namespace hh {

namespace {
const char* Name(PushService::Display d) {
    switch (d) {
        case PushService::Display::None: return "none";
        case PushService::Display::InAppAlert: return "in-app alert";
        case PushService::Display::Notification: return "system notification";
    }
    // Reached only by a value outside the enum, since the switch covers every Display.
    return "?";
}
}  // namespace

void PushService::StartInit(const std::string& id) {
    registered().appId = id;
    Log::Info("PushService", "init with app id " + (id.empty() ? std::string("(none set)") : id));
}

void PushService::InFocusDisplaying(Display display) {
    registered().inFocusDisplaying = display;
    Log::Info("PushService", std::string("notifications in the foreground: ") + Name(display));
}

void PushService::EndInit() {
    registered().initialised = true;
    Log::Info("PushService", "registered (local stand-in, no push server)");
}

void PushService::Reset() {
    registered().appId.clear();
    registered().inFocusDisplaying = Display::InAppAlert;
    registered().initialised = false;
}

}  // namespace hh
