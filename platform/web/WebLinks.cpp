#include "platform/web/WebLinks.h"

#include <emscripten.h>

#include "engine/core/Log.h"

namespace hh {

namespace {

// window.open is refused outside a tap's handler in some browsers: the tab is then opened
// at the next pointer or key release on the page, which is one.
// The body is JavaScript, laid out by hand.
// clang-format off
EM_JS(int, OpenTab, (const char* address), {
    const url = UTF8ToString(address);
    const open = () => window.open(url, "_blank", "noopener,noreferrer");
    if (open()) return 1;
    const later = () => { open(); window.removeEventListener("pointerup", later, true); window.removeEventListener("keyup", later, true); };
    window.addEventListener("pointerup", later, true);
    window.addEventListener("keyup", later, true);
    return 1;
});
// clang-format on

// The body is JavaScript, laid out by hand.
// clang-format off
EM_JS(int, WriteClipboard, (const char* text), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch((e) => console.warn("hexhunt: clipboard: " + e));
    return 1;
});
// clang-format on

}  // namespace

WebLinks::WebLinks(LinkRules::Pages pages) : rules_(std::move(pages)) {}

bool WebLinks::OpenURL(const std::string& url, std::function<void()>) {
    std::string page = rules_.PageOf(url);
    if (page.empty()) {
        Log::Error("WebLinks", "refused a link outside the allowed pages: " + url);
        return false;
    }
    Log::Info("WebLinks", "opening " + page + " in a new tab");
    return OpenTab(page.c_str()) != 0;
}

bool WebLinks::SetClipboard(const std::string& text) { return WriteClipboard(text.c_str()) != 0; }

}  // namespace hh
