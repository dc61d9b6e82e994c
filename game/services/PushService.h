#pragma once
// The push-notification service as the game sees it. There is no push server on a
// desktop: this local stand-in remembers and logs what it was told, so the
// registration runs the same steps it would on a phone.
#include <string>

namespace hh {

class PushService {
public:
    enum class Display { None, InAppAlert, Notification };
    static inline std::string appId;  // empty until initialised
    static inline Display inFocusDisplaying = Display::InAppAlert;
    static inline bool initialised = false;

    static void StartInit(const std::string& id);
    static void InFocusDisplaying(Display display);
    static void EndInit();
    static void Reset();
};

}  // namespace hh
