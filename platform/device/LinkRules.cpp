/*
 * Rewrites a store link into a web page and then holds every page, rewritten or not, to the same
 * list of allowed bases.
 */
#include "platform/device/LinkRules.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace hh {

namespace {
constexpr std::string_view storeLink = "market://details?id=";

/// A package name: letters, digits, dots and underscores, as the stores allow.
bool IsPackageName(std::string_view id) {
    // Keeps characters such as "/", "?" and "&" out of the id, so it cannot add a path or a query
    // to the store page.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_';
    });
}
}  // namespace

bool LinkRules::Allowed(const std::string& url) const {
    bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c != 0x7F; });
    bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!printable || !web) return false;
    return std::any_of(
        pages_.allowedBases.begin(), pages_.allowedBases.end(), [&](const std::string& base) {
            // An empty base would match every address, so it is skipped; a page must be longer
            // than its base, so the bare base itself is refused.
            return !base.empty() && url.size() > base.size() && url.starts_with(base);
        });
}

std::string LinkRules::PageOf(const std::string& url) const {
    std::string page = url;
    if (url.starts_with(storeLink)) {
        std::string_view id = std::string_view(url).substr(storeLink.size());
        if (pages_.storeBase.empty() || !IsPackageName(id)) return "";
        page = pages_.storeBase + std::string(id);
    }
    // A store page is checked as well: if storeBase lies under no allowed base, store links are
    // refused.
    return Allowed(page) ? page : "";
}

}  // namespace hh
