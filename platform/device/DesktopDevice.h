#pragma once
// Reads the device facts of a desktop: the system language from the locale
// (LC_ALL, LC_MESSAGES, LANG; "tr..." is Turkish), the total memory from the
// system; a settings value wins over what the machine says.
#include <optional>
#include <string>

namespace hh {

class DesktopDevice {
public:
    /// Fills Device's facts; the overrides are used when present.
    static void Detect(const std::optional<std::string>& languageOverride,
                       const std::optional<int>& memoryOverride);
    /// The two-letter language of a locale string ("tr_TR.UTF-8" gives "tr"); "en" when unknown.
    static std::string LanguageOfLocale(const char* locale);
};

}  // namespace hh
