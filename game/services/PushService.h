#pragma once
// The push-notification service as the game sees it. There is no push server on a
// desktop: this local stand-in remembers and logs what it was told, so the
// registration runs the same steps it would on a phone.
#include <string>
#include "engine/core/Session.h"

namespace hh {

class PushService {
public:
    enum class Display { None, InAppAlert, Notification };

    static void StartInit(const std::string& id);
    static void InFocusDisplaying(Display display);
    static void EndInit();
    static void Reset();

public:
    /// What a session holds of this class.
    struct Registered {
        std::string appId;  // empty until initialised
        Display inFocusDisplaying = Display::InAppAlert;
        bool initialised = false;
    };
    static Registered& registered() { return Session::Part<Registered>(); }
};

}  // namespace hh
