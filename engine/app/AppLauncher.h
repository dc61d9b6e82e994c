#pragma once
// Other apps on the device, as a launcher plug-in sees them: whether one is installed
// (by its package name) and starting it. The platform sets the one in use at start;
// without one nothing is installed.
#include <string>

namespace hh {

class AppLauncher {
public:
    virtual ~AppLauncher() = default;
    virtual bool IsInstalled(const std::string& packageName) const = 0;
    /// Starts the app; `closeThis` would end this app too (a desktop never does). False when
    /// it could not be started.
    virtual bool Launch(const std::string& packageName, bool closeThis) = 0;

    static AppLauncher* Active() { return active_; }
    static void SetActive(AppLauncher* launcher) { active_ = launcher; }

private:
    static inline AppLauncher* active_ = nullptr;
};

}  // namespace hh
