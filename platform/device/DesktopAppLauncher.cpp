/*
 * Finds a package's command in the configured list and has the spawner start it; IsInstalled and
 * Launch share one lookup, so they agree on what is installed.
 */
#include "platform/device/DesktopAppLauncher.h"

#include "engine/core/Log.h"
#include "platform/device/ProcessSpawner.h"

namespace hh {

const std::vector<std::string>* DesktopAppLauncher::CommandOf(
    const std::string& packageName) const {
    // Entries with an empty command do not count, so Launch can read the first word of what it
    // gets. The pointer leads into installed_.
    for (const auto& [package, command] : installed_)
        if (package == packageName && !command.empty()) return &command;
    return nullptr;
}

bool DesktopAppLauncher::IsInstalled(const std::string& packageName) const {
    return CommandOf(packageName) != nullptr;
}

bool DesktopAppLauncher::Launch(const std::string& packageName, bool /*closeThis*/) {
    spawner_.Poll();  // what ended since the last start is reaped
    const std::vector<std::string>* command = CommandOf(packageName);
    if (!command) return false;
    if (!spawner_.Spawn(*command)) {
        Log::Error("AppLauncher", packageName + ": " + (*command)[0] + " does not start");
        return false;
    }
    Log::Info("AppLauncher", "started " + packageName);
    return true;
}

}  // namespace hh
