#pragma once
// The app launcher of a desktop, standing in for a phone's: the installed apps are the
// ones the settings name, each with the command that starts it. A command is an
// argument vector run directly (posix_spawnp), never through a shell, so nothing in a
// name or an argument is interpreted. Started programs run on their own; the ones that
// have ended are reaped at the next launch and when the launcher goes.
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

#include "engine/app/AppLauncher.h"

namespace hh {

class DesktopAppLauncher : public AppLauncher {
public:
    using Apps = std::vector<std::pair<std::string, std::vector<std::string>>>;
    explicit DesktopAppLauncher(Apps installed) : installed_(std::move(installed)) {}
    ~DesktopAppLauncher() override;

    bool IsInstalled(const std::string& packageName) const override;
    bool Launch(const std::string& packageName, bool closeThis) override;

private:
    const std::vector<std::string>* CommandOf(const std::string& packageName) const;
    void ReapEnded();

    Apps installed_;
    std::vector<pid_t> started_;
};

}  // namespace hh
