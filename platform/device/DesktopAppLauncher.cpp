#include "platform/device/DesktopAppLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace hh {

DesktopAppLauncher::~DesktopAppLauncher() { ReapEnded(); }

const std::vector<std::string>* DesktopAppLauncher::CommandOf(const std::string& packageName) const {
    for (const auto& [package, command] : installed_)
        if (package == packageName && !command.empty()) return &command;
    return nullptr;
}

bool DesktopAppLauncher::IsInstalled(const std::string& packageName) const { return CommandOf(packageName) != nullptr; }

bool DesktopAppLauncher::Launch(const std::string& packageName, bool /*closeThis*/) {
    ReapEnded();
    const std::vector<std::string>* command = CommandOf(packageName);
    if (!command) return false;
    std::vector<char*> argv;
    for (const std::string& arg : *command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Error("AppLauncher", packageName + ": " + (*command)[0] + " does not start: " + std::strerror(rc));
        return false;
    }
    Log::Info("AppLauncher", "started " + packageName);
    started_.push_back(pid);
    return true;
}

void DesktopAppLauncher::ReapEnded() {
    std::erase_if(started_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace hh
