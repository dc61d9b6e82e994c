/*
 * Holds the texts of the language in use and looks them up by key. The first Get or GetAsset loads
 * the client language saved in Global; SwitchLanguage replaces the whole table, saves the code and
 * then calls the listener. Problems are logged or shown as a marked key instead of being thrown to
 * the caller.
 */
#include "game/app/Language.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/app/UtilScript.h"
#include "game/state/Global.h"

namespace hh {

namespace {
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
// The search goes on behind the inserted text, so a replacement is never itself replaced:
// "&amp;amp;" becomes "&amp;" and stays so. An empty from would never finish.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}
/// The code if the game knows it (lower case), else the default with a logged error.
std::string SafeCode(const std::string& requested) {
    std::string code = requested;
    // The unsigned char parameter matters, because tolower is undefined for the negative values a
    // plain char may hold.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (std::find(Global::languages.begin(), Global::languages.end(), code) != Global::languages.end()) return code;
    UtilScript::LogError("Language", "unknown language code \"" + requested + "\"; using \"" +
                                         Global::defaultClientLanguage + "\"");
    return Global::defaultClientLanguage;
}
}  // namespace

// Takes entry elements at any depth and uses the value of the first attribute as the key, whatever
// that attribute is called. An entry with no attribute is skipped, the later of two equal keys
// wins, and XML that does not parse gives an empty map.
std::map<std::string, std::string> Language::ParseEntries(const std::string& xml) {
    std::map<std::string, std::string> entries;
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) return entries;
    for (pugi::xpath_node node : doc.select_nodes("//entry")) {
        pugi::xml_node entry = node.node();
        pugi::xml_attribute first = entry.first_attribute();
        if (!first) continue;
        // The ampersand has to come last in the replacements below: "&amp;lt;" then ends as the
        // literal "&lt;", whereas undoing it first would turn the same text into "<".
        std::string text = Trim(entry.text().get());
        // A file may escape these twice; the second layer is undone here, in this order.
        for (auto [from, to] : {std::pair{"&apos;", "'"}, {"&quot;", "\""}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}})
            ReplaceAll(text, from, to);
        entries[first.value()] = text;
    }
    return entries;
}

void Language::EnsureInitialized() {
    if (initialized_) return;
    initialized_ = true;
    currentLanguage.clear();
    std::string code = Global::client_language();
    if (code.empty()) code = Global::defaultClientLanguage;
    SwitchLanguage(code);
}

void Language::SwitchLanguage(const std::string& langCode) {
    // Set before the listener runs, since a listener may call Get, which would otherwise begin
    // another switch. It also keeps a later first Get from reloading over a language chosen here.
    initialized_ = true;
    // Emptied before loading, so a missing or broken file leaves no texts of the previous language
    // behind.
    currentEntrySheets.clear();
    currentLanguage = SafeCode(langCode);
    std::ifstream file(ResourcePath("Localization/Lang_" + currentLanguage + ".xml"), std::ios::binary);
    std::stringstream text;
    if (file) text << file.rdbuf();
    else UtilScript::LogError("Language", "no language file for \"" + currentLanguage + "\"");
    if (!text.str().empty()) currentEntrySheets = ParseEntries(text.str());
    Global::setClient_language(currentLanguage);
    if (listener_) listener_();
}

std::string Language::Get(const std::string& key) {
    EnsureInitialized();
    auto it = currentEntrySheets.find(key);
    // A missing key stays visible on screen, as "!!!share!!!" for "share".
    return it != currentEntrySheets.end() ? it->second : "!!!" + key + "!!!";
}

std::string Language::GetAsset(const std::string& name) {
    EnsureInitialized();
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return {};
    std::string path = ResourcePath("Localization/Assets/" + currentLanguage + "/" + name);
    std::error_code ec;
    // The name is tried as given and then with ".png", so "flag" and "flag.png" can both find the
    // same picture. The error_code form of exists reports a failed lookup as false instead of
    // throwing.
    for (const char* ext : {"", ".png"})
        if (std::filesystem::exists(path + ext, ec)) return path + ext;
    return {};
}

// The next lookup loads the language again; the listener stays registered.
void Language::Reset() {
    initialized_ = false;
    currentLanguage.clear();
    currentEntrySheets.clear();
}

}  // namespace hh
