/*
 * Turns a link into an allowed page, starts the desktop's opener on it and reports a later failure
 * through the caller's callback.
 */
#include "platform/device/DesktopLinks.h"

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "platform/device/ProcessSpawner.h"

namespace hh {

DesktopLinks::DesktopLinks(Platform* platform, Pages pages, ProcessSpawner* spawner,
                           std::string opener)
    : platform_(platform),
      rules_(std::move(pages)),
      spawner_(spawner),
      opener_(std::move(opener)) {}

bool DesktopLinks::OpenURL(const std::string& url, std::function<void()> failed) {
    std::string page = PageOf(url);
    if (page.empty()) {
        Log::Error("DesktopLinks", "refused a link outside the allowed pages: " + url);
        return false;
    }
    if (!spawner_ || opener_.empty()) {
        Log::Info("DesktopLinks", "no browser in this run: " + page);
        return false;
    }
    // Runs from the spawner's Poll once the opener has ended, so it owns the callback. A link
    // refused or an opener that cannot start is told by the false return alone, without calling
    // it.
    auto ended = [failed = std::move(failed)](bool succeeded) {
        if (succeeded) return;
        Log::Info("DesktopLinks", "the desktop could not open the link");
        if (failed) failed();
    };
    if (!spawner_->Spawn({opener_, page}, std::move(ended))) return false;
    Log::Info("DesktopLinks", "opening " + page);
    return true;
}

void DesktopLinks::Poll() {
    // Without regular calls here, ended openers are not collected and their failures stay unheard.
    if (spawner_) spawner_->Poll();
}

bool DesktopLinks::SetClipboard(const std::string& text) {
    return platform_ && platform_->SetClipboard(text);
}

}  // namespace hh
