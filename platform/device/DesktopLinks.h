#pragma once
// Links and the clipboard on a desktop. A page opens in the player's browser through the
// desktop's URL handler (xdg-open, found on PATH), started by the spawner with an argument
// vector, never through a shell, and only when LinkRules allow it (an http or https page
// under one of the allowed bases of the game's settings). A desktop has no store app: a
// store link ("market://details?id=PACKAGE") opens the package's page under the store's web base.
// The handler's exit status is collected without blocking, and a handler that fails calls
// the link's failure.
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "platform/device/LinkRules.h"

namespace hh {

class Platform;
class ProcessSpawner;

class DesktopLinks : public AppServices {
public:
    using Pages = LinkRules::Pages;
    /// `spawner` null: links are refused (a headless run opens no browser); else it outlives this.
    DesktopLinks(Platform* platform, Pages pages, ProcessSpawner* spawner,
                 std::string opener = "xdg-open");
    bool OpenURL(const std::string& url, std::function<void()> failed) override;
    bool SetClipboard(const std::string& text) override;
    void Poll() override;
    /// The page a link opens: the link itself, or a store link's web page; empty when refused.
    std::string PageOf(const std::string& url) const { return rules_.PageOf(url); }

private:
    Platform* platform_;
    LinkRules rules_;
    ProcessSpawner* spawner_;
    std::string opener_;
};

}  // namespace hh
