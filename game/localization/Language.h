#pragma once
// The localization lookup: the entries of the language in effect, by key, read
// from "Localization/Lang_<code>.xml" (every "entry" element: key = its first
// attribute, text = its content). A key without entry reads "!!!key!!!" so a
// missing text shows on screen. A file that does not read (not XML, no entries) is
// logged with its line and problem, and the texts of the default language stand in.
// Only the game's own codes are accepted: any other stored or passed code falls back
// to the default language.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Resources.h"
#include "engine/core/Session.h"

namespace hh {

class Language {
public:
    /// The language whose texts are shown (empty before the first use).
    static const std::string& currentLanguage() { return State().currentLanguage; }

    static std::string Get(const std::string& key);
    static void SwitchLanguage(const std::string& langCode);
    /// The file of a localized asset of the current language, or empty when there is none.
    static std::string GetAsset(const std::string& name);

    /// Where the resources live (the game's data folder); set once at start.
    static void SetResourceRoot(std::string root) { Resources::SetRoot(std::move(root)); }
    static std::string ResourcePath(const std::string& relative) {
        return Resources::Path(relative);
    }
    /// Called after every switch (the app controller refreshes the scene).
    static void SetListener(std::function<void()> listener) {
        State().listener = std::move(listener);
    }
    /// The first use: loads the stored language (or the device's).
    static void EnsureInitialized();
    /// Forgets the language chosen in this session; the next use loads the stored one.
    static void Reset();
    /// Reads entries from XML text into a map (the unescaping rules included).
    static std::map<std::string, std::string> ParseEntries(const std::string& xml);
    /// The same, adding to `problems` what is wrong and on which line ("line 3: ...");
    /// text that is not XML gives no entries.
    static std::map<std::string, std::string> ParseEntries(const std::string& xml,
                                                           std::vector<std::string>& problems);

private:
    /// The entries of a language's file; what is wrong with it is logged with the file and line.
    static std::map<std::string, std::string> LoadEntries(const std::string& code);
    /// What the session holds of the language.
    struct Chosen {
        std::string currentLanguage;
        std::map<std::string, std::string> currentEntrySheets;
        bool initialized = false;
        std::function<void()> listener;
    };
    static Chosen& State() { return Session::Part<Chosen>(); }
};

}  // namespace hh
