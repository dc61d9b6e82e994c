/*
 * Fills the shared device facts, taking each from its override when there is one and otherwise
 * from the environment or the system.
 */
#include "platform/device/DesktopDevice.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/device/Device.h"

namespace hh {

std::string DesktopDevice::LanguageOfLocale(const char* locale) {
    // Null, the one-letter "C" and anything not starting with two letters give "en". The casts
    // matter because isalpha is undefined for negative char values.
    if (!locale || std::strlen(locale) < 2 ||
        !std::isalpha(static_cast<unsigned char>(locale[0])) ||
        !std::isalpha(static_cast<unsigned char>(locale[1])))
        return "en";
    std::string code{char(std::tolower(static_cast<unsigned char>(locale[0]))),
                     char(std::tolower(static_cast<unsigned char>(locale[1])))};
    return code == "c" ? "en" : code;
}

void DesktopDevice::Detect(const std::optional<std::string>& languageOverride,
                           const std::optional<int>& memoryOverride) {
    if (languageOverride) {
        Device::facts().systemLanguage = *languageOverride;
    } else {
        const char* locale = nullptr;
        // The first variable that is set and not empty wins: an empty LC_ALL with LANG at
        // "tr_TR.UTF-8" still gives "tr".
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* v = std::getenv(var); v && *v) {
                locale = v;
                break;
            }
        Device::facts().systemLanguage = LanguageOfLocale(locale);
    }
    if (memoryOverride) {
        Device::facts().totalMemoryMB = *memoryOverride;
    } else {
        long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
        // Multiplied as long long, since the byte count can exceed a 32-bit long: 2097152 pages of
        // 4096 bytes are 8192 MB. A failed sysconf leaves the fact as it was.
        if (pages > 0 && size > 0)
            Device::facts().totalMemoryMB = int((long long)pages * size / (1024 * 1024));
    }
}

}  // namespace hh
