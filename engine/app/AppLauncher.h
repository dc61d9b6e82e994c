#pragma once
// Other apps on the device, as a launcher plug-in sees them: whether one is installed
// (by its package name) and starting it. The platform sets the one in use at start;
// without one nothing is installed.
#include <string>
#include "engine/core/Session.h"

namespace hh {

class AppLauncher {
public:
    virtual ~AppLauncher() = default;
    virtual bool IsInstalled(const std::string& packageName) const = 0;
    /// Starts the app; `closeThis` would end this app too (a desktop never does). False when
    /// it could not be started.
    virtual bool Launch(const std::string& packageName, bool closeThis) = 0;

    static AppLauncher* Active() { return inUse().active_; }
    static void SetActive(AppLauncher* launcher) { inUse().active_ = launcher; }

private:
    /// What a session holds of this class.
    struct InUse {
        AppLauncher* active_ = nullptr;
    };
    static InUse& inUse() { return Session::Part<InUse>(); }
};

}  // namespace hh
