/*
 * Turns a link into a page that may be opened and hands it to the desktop's opener program.
 * OpenURL asks PageOf for the page, which rewrites store links and passes the result through
 * Allowed, and then starts the opener. The outcome arrives later, through Poll, so Poll has to be
 * called regularly for a failure to be heard.
 */
#include "platform/device/DesktopLinks.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "platform/device/ProcessSpawner.h"

namespace hh {

namespace {
constexpr std::string_view storeLink = "market://details?id=";

/// A package name: letters, digits, dots and underscores, as the stores allow.
bool IsPackageName(std::string_view id) {
    // all_of is true for an empty range, so emptiness is tested apart.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_';
    });
}
}  // namespace

DesktopLinks::DesktopLinks(Platform* platform, Pages pages, ProcessSpawner* spawner, std::string opener)
    : platform_(platform), pages_(std::move(pages)), spawner_(spawner), opener_(std::move(opener)) {}

bool DesktopLinks::Allowed(const std::string& url) const {
    // Refuses spaces, control characters and DEL; bytes above 0x7F pass.
    bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c != 0x7F; });
    bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!printable || !web) return false;
    return std::any_of(pages_.allowedBases.begin(), pages_.allowedBases.end(), [&](const std::string& base) {
        // The page must go on beyond the base: a link equal to the base is refused, and an empty
        // base, which would match any link, is skipped.
        return !base.empty() && url.size() > base.size() && url.starts_with(base);
    });
}

std::string DesktopLinks::PageOf(const std::string& url) const {
    std::string page = url;
    if (url.starts_with(storeLink)) {
        std::string_view id = std::string_view(url).substr(storeLink.size());
        if (pages_.storeBase.empty() || !IsPackageName(id)) return "";
        // The result still goes through Allowed, so storeBase itself has to lie under one of the
        // allowed bases.
        page = pages_.storeBase + std::string(id);
    }
    return Allowed(page) ? page : "";
}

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
    auto ended = [failed = std::move(failed)](bool succeeded) {
        if (succeeded) return;
        Log::Info("DesktopLinks", "the desktop could not open the link");
        if (failed) failed();
    };
    // When this returns false, `failed` has not been called; the caller learns of it from the
    // return value alone.
    if (!spawner_->Spawn({opener_, page}, std::move(ended))) return false;
    Log::Info("DesktopLinks", "opening " + page);
    return true;
}

void DesktopLinks::Poll() {
    if (spawner_) spawner_->Poll();
}

bool DesktopLinks::SetClipboard(const std::string& text) { return platform_ && platform_->SetClipboard(text); }

}  // namespace hh
