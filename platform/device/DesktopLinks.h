#pragma once
// Links and the clipboard on a desktop. A link opens through the desktop's URL
// handler (xdg-open), started with an argument vector, never through a shell, and
// only when it starts with one of the allowed bases; the handler's exit status is
// collected without blocking, and a handler that fails calls the link's failure.
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/app/Application.h"

namespace hh {

class Platform;

class DesktopLinks : public AppServices {
public:
    /// `opener` empty: links are refused (a headless run opens no browser).
    DesktopLinks(Platform* platform, std::vector<std::string> allowedBases, std::string opener = "xdg-open");
    ~DesktopLinks() override;
    bool OpenURL(const std::string& url, std::function<void()> failed) override;
    bool SetClipboard(const std::string& text) override;
    void Poll() override;
    bool Allowed(const std::string& url) const;
    /// Handlers started and not yet finished.
    bool busy() const { return !pending_.empty(); }

private:
    struct Pending {
        pid_t pid;
        std::function<void()> failed;
    };
    Platform* platform_;
    std::vector<std::string> bases_;
    std::string opener_;
    std::vector<Pending> pending_;
};

}  // namespace hh
