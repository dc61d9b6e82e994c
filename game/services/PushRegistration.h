#pragma once
// Registers the app with the push service when it is first activated, so that
// notifications arriving while the game is in front show as system notifications.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Session.h"

namespace hh {

class PushRegistration : public Component {
public:
    void Start() override;

public:
    /// What a session holds of this class.
    struct Configured {
        std::string configuredAppId;  // from the build settings
    };
    static Configured& configured() { return Session::Part<Configured>(); }
};

}  // namespace hh
