/*
 * Loads the texts of one language into session state and answers lookups from it. Get and GetAsset
 * first call EnsureInitialized, which takes the stored code, or the device's default, to
 * SwitchLanguage. That checks the code, loads its entries, borrows another language's if none were
 * read, stores the code and calls the listener. LoadEntries reads and logs, while ParseEntries
 * only turns XML into a map and a list of problems.
 */
#include "game/localization/Language.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/ContentLanguages.h"
#include "game/state/DeviceFacts.h"
#include "game/state/Profile.h"

namespace hh {

namespace {
// For "  a b " the bounds are 2 and 4, giving "a b"; a string of blanks alone gives an empty one.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
// The search resumes after the inserted text, so a replacement is not scanned again. `from` must
// not be empty, or the loop would not end.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}
/// "line N: " for a byte offset into the text (N counted from 1).
std::string LineAt(const std::string& text, ptrdiff_t offset) {
    size_t end = offset < 0 ? 0 : std::min(size_t(offset), text.size());
    return "line " +
           std::to_string(1 + std::count(text.begin(), text.begin() + ptrdiff_t(end), '\n')) + ": ";
}
/// The code if the game knows it (lower case), else the default with a logged error.
std::string SafeCode(const std::string& requested) {
    // Lowered before the search, so the case of a stored or passed code does not matter.
    std::string code = requested;
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (std::find(ContentLanguages::codes.begin(), ContentLanguages::codes.end(), code) !=
        ContentLanguages::codes.end())
        return code;
    Log::Error("Language", "unknown language code \"" + requested + "\"; using \"" +
                               DeviceFacts::defaultClientLanguage() + "\"");
    return DeviceFacts::defaultClientLanguage();
}
}  // namespace

std::map<std::string, std::string> Language::ParseEntries(const std::string& xml) {
    std::vector<std::string> problems;
    return ParseEntries(xml, problems);
}

std::map<std::string, std::string> Language::ParseEntries(const std::string& xml,
                                                          std::vector<std::string>& problems) {
    std::map<std::string, std::string> entries;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        problems.push_back(LineAt(xml, parsed.offset) + parsed.description());
        return entries;
    }
    // Takes entries at any depth of the document.
    for (pugi::xpath_node node : doc.select_nodes("//entry")) {
        pugi::xml_node entry = node.node();
        pugi::xml_attribute first = entry.first_attribute();
        if (!first) {
            problems.push_back(LineAt(xml, entry.offset_debug()) +
                               "an entry without a key, skipped");
            continue;
        }
        // The parser has already undone the first layer of escapes. Below, the ampersand must come
        // last: "&amp;lt;" then ends as "&lt;", whereas undoing it first would carry on to "<".
        std::string text = Trim(entry.text().get());
        // A file may escape these twice; the second layer is undone here, in this order.
        for (auto [from, to] : {std::pair{"&apos;", "'"},
                                {"&quot;", "\""},
                                {"&gt;", ">"},
                                {"&lt;", "<"},
                                {"&amp;", "&"}})
            ReplaceAll(text, from, to);
        // When a key appears twice, the later entry wins.
        entries[first.value()] = text;
    }
    // Added only when nothing else explains the empty result.
    if (entries.empty() && problems.empty()) problems.push_back("it holds no entries");
    return entries;
}

std::map<std::string, std::string> Language::LoadEntries(const std::string& code) {
    std::string path = ResourcePath("Localization/Lang_" + code + ".xml");
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Language", path + ": the language file cannot be read");
        // An empty map is the sign of failure that makes SwitchLanguage try the fallbacks.
        return {};
    }
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> problems;
    auto entries = ParseEntries(text.str(), problems);
    for (const std::string& problem : problems) Log::Error("Language", path + ": " + problem);
    return entries;
}

void Language::EnsureInitialized() {
    if (State().initialized) return;
    // Set before the switch, because the listener called at its end may look up texts and come
    // back here.
    State().initialized = true;
    State().currentLanguage.clear();
    std::string code = Profile::client_language();
    if (code.empty()) code = DeviceFacts::defaultClientLanguage();
    SwitchLanguage(code);
}

void Language::SwitchLanguage(const std::string& langCode) {
    State().initialized = true;
    State().currentLanguage = SafeCode(langCode);
    State().currentEntrySheets = LoadEntries(State().currentLanguage);
    // A broken file leaves the language in effect (content, career) and borrows the
    // texts of the default language, then of any other, rather than showing keys.
    std::vector<std::string> fallbacks{DeviceFacts::defaultClientLanguage()};
    fallbacks.insert(fallbacks.end(), ContentLanguages::codes.begin(),
                     ContentLanguages::codes.end());
    for (const std::string& fallback : fallbacks) {
        // Tested before each load, so no other file is read when the language's own gave entries.
        if (!State().currentEntrySheets.empty()) break;
        if (fallback == State().currentLanguage) continue;
        State().currentEntrySheets = LoadEntries(fallback);
        if (!State().currentEntrySheets.empty())
            Log::Error("Language", "the texts of \"" + fallback + "\" are shown for \"" +
                                       State().currentLanguage + "\"");
    }
    // The language in effect is stored, not the one whose texts were borrowed, so its own file is
    // tried again at the next start.
    Profile::setClient_language(State().currentLanguage);
    // Last, so the listener finds the new code and texts in place.
    if (State().listener) State().listener();
}

std::string Language::Get(const std::string& key) {
    EnsureInitialized();
    auto it = State().currentEntrySheets.find(key);
    return it != State().currentEntrySheets.end() ? it->second : "!!!" + key + "!!!";
}

std::string Language::GetAsset(const std::string& name) {
    EnsureInitialized();
    // A name with a slash or ".." gives no file, which keeps the lookup inside the language's
    // folder.
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return {};
    std::string path = ResourcePath("Localization/Assets/" + State().currentLanguage + "/" + name);
    std::error_code ec;
    // The name is tried as given, then with the extension: "flag", then "flag.png". With the error
    // code, a failed check does not throw.
    for (const char* ext : {"", ".png"})
        if (std::filesystem::exists(path + ext, ec)) return path + ext;
    return {};
}

// The listener is kept, so it hears of the reload too.
void Language::Reset() {
    State().initialized = false;
    State().currentLanguage.clear();
    State().currentEntrySheets.clear();
}

}  // namespace hh
