/*
 * Turns the JSON list of rivals into records and looks up their names. Load passes the file's text
 * to Parse, which checks each item through ReadRival and stops at the first fault, so the caller
 * gets the whole list or nothing. Each step puts its own place before the error text: path, rival
 * number, fault. NameOf reads the session's configured list, which neither Load nor Parse fills.
 */
#include "game/services/LocalRivals.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "game/content/ContentLanguages.h"

namespace hh {

namespace {

// Compares with ASCII ranges, so the locale has no influence: "rival_7" passes, "Rival7" does not.
bool IsRivalId(const std::string& id) {
    return !id.empty() && id.size() <= 32 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

/// One rival of the list; false with what is wrong in `error` (which names it by its place).
bool ReadRival(const nlohmann::json& item, LocalRival& out, std::string& error) {
    // The type is tested before the value is taken, because get<std::string>() throws on anything
    // but a string.
    if (!item.is_object() || !item.contains("id") || !item["id"].is_string() ||
        !IsRivalId(item["id"].get<std::string>())) {
        error = "needs an id of lower-case letters, digits and _";
        return false;
    }
    out.id = item["id"].get<std::string>();
    // A missing score becomes a null value and fails the integer test below like a wrong type; 5.0
    // fails too, being a floating-point number in JSON.
    const nlohmann::json& score = item.contains("score") ? item["score"] : nlohmann::json();
    if (!score.is_number_integer() || score.get<int64_t>() < 0 ||
        score.get<int64_t>() > 1'000'000'000) {
        error = out.id + ": score must be a whole number from 0 to 1000000000";
        return false;
    }
    out.score = score.get<int64_t>();
    const nlohmann::json& names = item.contains("name") ? item["name"] : nlohmann::json();
    for (const std::string& language : ContentLanguages::codes) {
        const nlohmann::json* name =
            names.is_object() && names.contains(language) ? &names[language] : nullptr;
        // The limit counts UTF-8 bytes, not characters: 20 characters of three bytes each make 60
        // and are refused.
        if (!name || !name->is_string() || name->get<std::string>().empty() ||
            name->get<std::string>().size() > LocalRivals::maxNameBytes) {
            error = out.id + ": needs a name of 1 to " + std::to_string(LocalRivals::maxNameBytes) +
                    " bytes in \"" + language + "\"";
            return false;
        }
        out.names[language] = name->get<std::string>();
    }
    return true;
}

}  // namespace

std::optional<std::vector<LocalRival>> LocalRivals::Parse(std::string_view json,
                                                          std::string& error) {
    // With exceptions turned off by the last argument, broken text comes back as a discarded
    // value.
    nlohmann::json top = nlohmann::json::parse(json, nullptr, false);
    if (top.is_discarded() || !top.is_object() || !top.contains("rivals") ||
        !top["rivals"].is_array()) {
        error = "not a list of rivals (an object with a \"rivals\" array)";
        return std::nullopt;
    }
    const nlohmann::json& list = top["rivals"];
    if (list.size() > maxRivals) {
        error = "more than " + std::to_string(maxRivals) + " rivals";
        return std::nullopt;
    }
    std::vector<LocalRival> rivals;
    std::set<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        LocalRival rival;
        if (!ReadRival(list[i], rival, error)) {
            error = "rival " + std::to_string(i + 1) + ": " + error;
            return std::nullopt;
        }
        // ReadRival has already checked the id; insert reports false when an earlier rival holds
        // it, so the error names the later of the two.
        if (!ids.insert(rival.id).second) {
            error = "rival " + std::to_string(i + 1) + ": " + rival.id + " comes twice";
            return std::nullopt;
        }
        rivals.push_back(std::move(rival));
    }
    return rivals;
}

std::optional<std::vector<LocalRival>> LocalRivals::Load(const std::string& path,
                                                         std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto rivals = Parse(text.str(), error);
    if (!rivals) error = path + ": " + error;
    return rivals;
}

std::string LocalRivals::NameOf(const std::string& id, const std::string& language) {
    for (const LocalRival& r : configured_().configured)
        if (r.id == id) {
            if (r.names.empty()) return r.id;
            auto name = r.names.find(language);
            // Without the language asked for, the first name by code order serves: with "de" and
            // "en" present, "fr" gives the German one.
            return name != r.names.end() ? name->second : r.names.begin()->second;
        }
    return "";
}

}  // namespace hh
