#pragma once
// Registers the app with the push service when it is first activated, so that
// notifications arriving while the game is in front show as system notifications.
#include <string>

#include "engine/core/Component.h"

namespace hh {

class PushRegistration : public Component {
public:
    static inline std::string configuredAppId;  // from the build settings
    void Start() override;
};

}  // namespace hh
