#pragma once
// The app launcher of a desktop, standing in for a phone's: the installed apps are the
// ones the settings name, each with the command that starts it, an argument vector the
// spawner runs directly, never through a shell, so nothing in a name or an argument is
// interpreted. Started programs run on their own; the spawner reaps the ones that end.
#include <string>
#include <utility>
#include <vector>

#include "engine/app/AppLauncher.h"

namespace hh {

class ProcessSpawner;

class DesktopAppLauncher : public AppLauncher {
public:
    using Apps = std::vector<std::pair<std::string, std::vector<std::string>>>;
    /// `spawner` outlives the launcher.
    DesktopAppLauncher(Apps installed, ProcessSpawner& spawner)
        : installed_(std::move(installed)), spawner_(spawner) {}

    bool IsInstalled(const std::string& packageName) const override;
    bool Launch(const std::string& packageName, bool closeThis) override;

private:
    const std::vector<std::string>* CommandOf(const std::string& packageName) const;

    Apps installed_;
    ProcessSpawner& spawner_;
};

}  // namespace hh
