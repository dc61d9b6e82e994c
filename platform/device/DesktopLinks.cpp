#include "platform/device/DesktopLinks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"

extern char** environ;

namespace hh {

DesktopLinks::DesktopLinks(Platform* platform, std::vector<std::string> allowedBases, std::string opener)
    : platform_(platform), bases_(std::move(allowedBases)), opener_(std::move(opener)) {}

DesktopLinks::~DesktopLinks() {
    // Handlers still running are left to the desktop; only their zombies are ours.
    for (Pending& p : pending_) waitpid(p.pid, nullptr, WNOHANG);
}

bool DesktopLinks::Allowed(const std::string& url) const {
    bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c != 0x7F; });
    if (!printable) return false;
    return std::any_of(bases_.begin(), bases_.end(), [&](const std::string& base) {
        return !base.empty() && url.size() > base.size() && url.compare(0, base.size(), base) == 0;
    });
}

bool DesktopLinks::OpenURL(const std::string& url, std::function<void()> failed) {
    if (!Allowed(url)) {
        Log::Error("DesktopLinks", "refused a link outside the allowed bases: " + url);
        return false;
    }
    if (opener_.empty()) {
        Log::Info("DesktopLinks", "no browser in this run: " + url);
        return false;
    }
    std::vector<char*> argv = {opener_.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (int err = posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, argv.data(), environ)) {
        Log::Error("DesktopLinks", opener_ + " cannot be started: " + std::strerror(err));
        return false;
    }
    Log::Info("DesktopLinks", "opening " + url);
    pending_.push_back({pid, std::move(failed)});
    return true;
}

void DesktopLinks::Poll() {
    for (size_t i = 0; i < pending_.size();) {
        int status = 0;
        pid_t done = waitpid(pending_[i].pid, &status, WNOHANG);
        if (done == 0) {
            ++i;
            continue;
        }
        std::function<void()> failed = std::move(pending_[i].failed);
        pending_.erase(pending_.begin() + long(i));
        bool ok = done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ok) {
            Log::Info("DesktopLinks", "the desktop could not open the link");
            if (failed) failed();
        }
    }
}

bool DesktopLinks::SetClipboard(const std::string& text) { return platform_ && platform_->SetClipboard(text); }

}  // namespace hh
