/*
 * Reads a remote settings text into optional values and carries that text to and from disk
 * unparsed. Parse empties out first and fills it member by member, so after a false return out may
 * hold part of the answer and is not to be applied.
 */
#include "game/services/RemoteSettings.h"

#include <simdjson.h>

#include <filesystem>
#include <system_error>

#include "engine/core/PlainFile.h"
#include "game/text/JsonDuplicates.h"

namespace hh {

namespace {

/// A member's text: a JSON text as it is, an object as its JSON.
bool ValueText(simdjson::dom::element value, std::string& out) {
    std::string_view text;
    // simdjson's get returns an error code, so zero, negated here, means the value was a string.
    if (!value.get_string().get(text)) {
        out = std::string(text);
        return true;
    }
    if (!value.is_object()) return false;
    out = simdjson::minify(value);
    return true;
}

}  // namespace

bool RemoteSettings::Parse(std::string_view text, RemoteSettings& out, std::string& error) {
    out = {};
    if (text.size() > maxBytes) {
        error = "longer than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    // The parsed tree lives in the parser, which therefore has to outlast object and its elements.
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (parser.parse(simdjson::padded_string(text)).get_object().get(object)) {
        error = "not a JSON object";
        return false;
    }
    if (std::string name; JsonDuplicates::Find(object, name)) {
        error = "\"" + name + "\" is named twice";
        return false;
    }
    const std::pair<std::string_view, std::optional<std::string> RemoteSettings::*> members[] = {
        {"rcInterstitialCareerLevelRaw", &RemoteSettings::interstitialSchedule},
        {"rcCrossPromote", &RemoteSettings::crossPromote},
    };
    for (auto [name, member] : members) {
        simdjson::dom::element value;
        // An absent member leaves its optional empty, unlike an empty text, which counts as a
        // value.
        if (object.at_key(name).get(value)) continue;
        if (!ValueText(value, (out.*member).emplace())) {
            error = std::string(name) + " is neither a text nor an object";
            return false;
        }
    }
    return true;
}

bool RemoteSettings::ReadFile(const std::string& path, std::string& text, std::string& error) {
    bool missing = false;
    if (PlainFile::Read(path, maxBytes, text, error, missing)) return true;
    if (!missing) return false;
    error.clear();
    return true;
}

bool RemoteSettings::KeepFile(const std::string& path, std::string_view text, std::string& error) {
    // Written beside the target so that the rename stays in one directory; a write cut short
    // leaves the old file as it was.
    std::string part = path + ".part";
    std::error_code ignored;
    if (!PlainFile::Write(part, text, error)) {
        std::filesystem::remove(part, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) {
        error = "cannot name " + path + ": " + ec.message();
        // The message is taken before this call, which overwrites ec.
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

}  // namespace hh
