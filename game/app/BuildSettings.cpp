/*
 * Turns a JSON settings file into a BuildSettings value, or into nullopt with the reason in error.
 * Load walks the document once, copies the keys it knows into the value and leaves the fields of
 * absent keys as BuildSettings initialises them. Only after the walk does it check the values that
 * must be present or well formed, so the order of keys in the file does not matter. Both failed
 * syntax and failed checks put the path in front of the message.
 */
#include "game/app/BuildSettings.h"

#include <simdjson.h>

namespace hh {

namespace {
// Returns nullopt both for a JSON null, which is allowed, and for a bad value; only a filled error
// tells the two apart, so the caller must hand in an empty string and test it afterwards.
std::optional<int> OptionalInt(simdjson::ondemand::value v, const char* name, std::string& error) {
    if (v.is_null()) return std::nullopt;
    int64_t n;
    // The order of the tests matters: n is set only when get_int64 succeeds, and the || stops
    // before reading it otherwise. The range is 1 to 1,000,000 inclusive, so 0, 1,000,001, 2.5 and
    // "720" are refused, and the narrowing to int below cannot overflow.
    if (v.get_int64().get(n) || n <= 0 || n > 1'000'000) {
        error = std::string("device.") + name + " must be a positive whole number or null";
        return std::nullopt;
    }
    return int(n);
}
}  // namespace

std::optional<BuildSettings> BuildSettings::Load(const std::string& path, std::string& error) {
    simdjson::padded_string text;
    if (simdjson::padded_string::load(path).get(text)) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    BuildSettings s;
    // The string views handed out in the loops point into buffers of the parser and the text, so
    // both must outlive the walk and each kept value is copied into a std::string.
    simdjson::ondemand::parser parser;
    try {
        simdjson::ondemand::document doc = parser.iterate(text);
        // An unknown key falls through the chain and is ignored. A key of the wrong type throws
        // simdjson_error on conversion, which the catch below turns into an error text.
        for (auto field : doc.get_object()) {
            std::string_view key = field.unescaped_key();
            if (key == "secured_prefs_pass_phrase") s.passPhrase = std::string(std::string_view(field.value()));
            else if (key == "secured_prefs_salt") s.salt = std::string(std::string_view(field.value()));
            else if (key == "leaderboard_id") s.leaderboardId = std::string(std::string_view(field.value()));
            else if (key == "legal_pages_base_url")
                s.legalPagesBaseUrl = std::string(std::string_view(field.value()));
            else if (key == "store_package_id") s.storePackageId = std::string(std::string_view(field.value()));
            else if (key == "push_app_id") s.pushAppId = std::string(std::string_view(field.value()));
            else if (key == "game_services") {
                for (auto g : field.value().get_object()) {
                    std::string_view k = g.unescaped_key();
                    if (k == "sign_in") s.signIn = std::string(std::string_view(g.value()));
                    else if (k == "player_name") s.playerName = std::string(std::string_view(g.value()));
                }
            } else if (key == "device") {
                for (auto d : field.value().get_object()) {
                    std::string_view k = d.unescaped_key();
                    // Fresh for each field, so that a null is not mistaken for a failure. A
                    // total_memory_mb of 0 ends as the path followed by ": device.total_memory_mb
                    // must be a positive whole number or null".
                    std::string problem;
                    if (k == "system_language") {
                        if (!d.value().is_null()) s.systemLanguage = std::string(std::string_view(d.value()));
                    } else if (k == "total_memory_mb") {
                        s.totalMemoryMB = OptionalInt(d.value(), "total_memory_mb", problem);
                    } else if (k == "screen_width") {
                        s.screenWidth = OptionalInt(d.value(), "screen_width", problem);
                    } else if (k == "screen_height") {
                        s.screenHeight = OptionalInt(d.value(), "screen_height", problem);
                    }
                    if (!problem.empty()) {
                        error = path + ": " + problem;
                        return std::nullopt;
                    }
                }
            }
        }
    } catch (const simdjson::simdjson_error& e) {
        error = path + ": not valid settings (" + e.what() + ")";
        return std::nullopt;
    }
    // The stored profile format needs a salt of at least one cipher block.
    if (s.passPhrase.empty() || s.salt.size() < 8) {
        error = path + ": secured_prefs_pass_phrase and a secured_prefs_salt of 8 or more characters are needed";
        return std::nullopt;
    }
    if (s.signIn != "succeed" && s.signIn != "fail" && s.signIn != "cancel") {
        error = path + ": game_services.sign_in must be succeed, fail or cancel";
        return std::nullopt;
    }
    // Links are built by appending to the base, and only https pages are opened.
    if (!s.legalPagesBaseUrl.empty() &&
        (s.legalPagesBaseUrl.rfind("https://", 0) != 0 || s.legalPagesBaseUrl.back() != '/')) {
        // rfind from position 0 can match only at the very start, which makes it a prefix test. An
        // empty base is accepted and also keeps back() from being called on an empty string.
        error = path + ": legal_pages_base_url must start with https:// and end with /";
        return std::nullopt;
    }
    return s;
}

}  // namespace hh
