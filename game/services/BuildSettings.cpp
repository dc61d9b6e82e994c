/*
 * Turns the settings text into a BuildSettings, or into one reason why it cannot be used. Load
 * reads the file and hands its text to Parse, which walks the top-level object once; ReadTopLevel
 * sends each nested object to its own reader, and Check then judges the values together. The
 * readers share one convention: false means stop, with the reason in error. simdjson's on-demand
 * values are read forward and once, so a reader takes a value as it meets it. Keys that no reader
 * knows are skipped, and absent ones keep the defaults of the struct.
 */
#include "game/services/BuildSettings.h"

#include <simdjson.h>

#include <utility>

namespace hh {

namespace {

using simdjson::ondemand::object;
using simdjson::ondemand::value;

/// A text at `key`; false with the key named in `error` when it is anything else.
bool ReadText(value v, const std::string& key, std::string& out, std::string& error) {
    std::string_view text;
    // get returns an error code that is zero on success, so this branch is the failure.
    if (v.get_string().get(text)) {
        error = key + " must be a text";
        return false;
    }
    // The view points into the parser's own buffer, so the text is copied to outlive it.
    out = std::string(text);
    return true;
}

/// A positive whole number or null at `key`.
bool ReadOptionalInt(value v, const std::string& key, std::optional<int>& out, std::string& error) {
    // A null leaves out as it was, so an optional that was unset stays unset.
    if (v.is_null()) return true;
    int64_t n;
    // n is looked at only after get_int64 succeeded, because || stops at the first true operand.
    // The upper bound also keeps the cast to int below in range: 1000000 passes, 0 and 1000001 do
    // not.
    if (v.get_int64().get(n) || n <= 0 || n > 1'000'000) {
        error = key + " must be a positive whole number or null";
        return false;
    }
    out = int(n);
    return true;
}

/// The object at `key`; false with the key named when it is anything else.
bool ReadObject(value v, const std::string& key, object& out, std::string& error) {
    if (v.get_object().get(out)) {
        error = key + " must be an object";
        return false;
    }
    return true;
}

// sign_in is only checked to be a text here; Check decides later whether it is one of the accepted
// words.
bool ReadGameServices(value v, BuildSettings& s, std::string& error) {
    object services;
    if (!ReadObject(v, "game_services", services, error)) return false;
    for (auto field : services) {
        std::string_view key = field.unescaped_key();
        // The key is compared before && reaches ReadText, so a field's value is read only for the
        // key that wants it.
        if (key == "sign_in" && !ReadText(field.value(), "game_services.sign_in", s.signIn, error))
            return false;
        if (key == "player_name" &&
            !ReadText(field.value(), "game_services.player_name", s.playerName, error))
            return false;
    }
    return true;
}

// Whether the address is an allowed one is left to Check, which runs after the whole text has been
// read.
bool ReadServices(value v, BuildSettings& s, std::string& error) {
    object services;
    if (!ReadObject(v, "services", services, error)) return false;
    for (auto field : services)
        if (std::string_view(field.unescaped_key()) == "url" &&
            !ReadText(field.value(), "services.url", s.servicesUrl, error))
            return false;
    return true;
}

bool ReadDevice(value v, BuildSettings& s, std::string& error) {
    object device;
    if (!ReadObject(v, "device", device, error)) return false;
    for (auto field : device) {
        // The full dotted name both selects the branch and names the key in a message, as in
        // "device.screen_width must be a positive whole number or null".
        std::string key = "device." + std::string(std::string_view(field.unescaped_key()));
        value d = field.value();
        bool ok = true;
        // A null system_language fails this test and matches none of the names below, so the
        // optional stays empty. emplace() makes the string that ReadText fills; if that fails,
        // Parse refuses the whole text and the string goes with it.
        if (key == "device.system_language" && !d.is_null())
            ok = ReadText(d, key, s.systemLanguage.emplace(), error);
        else if (key == "device.total_memory_mb")
            ok = ReadOptionalInt(d, key, s.totalMemoryMB, error);
        else if (key == "device.screen_width") ok = ReadOptionalInt(d, key, s.screenWidth, error);
        else if (key == "device.screen_height") ok = ReadOptionalInt(d, key, s.screenHeight, error);
        if (!ok) return false;
    }
    return true;
}

/// Every key of the top level; unknown keys are left for other builds.
bool ReadNumber(value v, const std::string& key, float& out, std::string& error) {
    double d = 0;
    // A whole number such as 5 is read as a double too. Both ends of the range are allowed, and 0
    // is a valid time.
    if (v.get_double().get(d) || !(d >= 0 && d <= 3600)) {
        error = key + " must be a number of seconds from 0 to 3600";
        return false;
    }
    out = float(d);
    return true;
}

// Takes only the JSON words true and false; a 1 or a quoted "true" is an error.
bool ReadFlag(value v, const std::string& key, bool& out, std::string& error) {
    if (v.get_bool().get(out)) {
        error = key + " must be true or false";
        return false;
    }
    return true;
}

bool ReadTextList(value v, const std::string& key, std::vector<std::string>& out,
                  std::string& error) {
    simdjson::ondemand::array list;
    if (v.get_array().get(list)) {
        error = key + " must be a list of texts";
        return false;
    }
    for (auto item : list) {
        std::string_view text;
        if (item.get_string().get(text)) {
            error = key + " must be a list of texts";
            return false;
        }
        out.emplace_back(text);
    }
    if (out.size() > 5) error = key + " holds at most five devices";
    // Relies on error being empty on entry, which holds because the callers stop at the first
    // failure.
    return error.empty();
}

bool ReadAds(value v, BuildSettings& s, std::string& error) {
    object ads;
    if (!ReadObject(v, "ads", ads, error)) return false;
    AdsSettings& a = s.ads;
    // Each row pairs a key with a pointer to the member it fills, and a.*member below reaches that
    // member in these settings. A further text setting takes one more row.
    const std::pair<const char*, std::string AdsSettings::*> texts[] = {
        {"app_id", &AdsSettings::appId},
        {"banner_unit_id", &AdsSettings::bannerUnitId},
        {"interstitial_unit_id", &AdsSettings::interstitialUnitId},
        {"career_video_unit_id", &AdsSettings::careerVideoUnitId},
        {"video_unit_id", &AdsSettings::videoUnitId},
        {"rewarded_unit_id", &AdsSettings::rewardedUnitId},
    };
    const std::pair<const char*, bool AdsSettings::*> flags[] = {
        {"fail_banner", &AdsSettings::failBanner},
        {"fail_interstitial", &AdsSettings::failInterstitial},
        {"fail_rewarded", &AdsSettings::failRewarded},
    };
    const std::pair<const char*, float AdsSettings::*> seconds[] = {
        {"load_seconds", &AdsSettings::loadSeconds},
        {"interstitial_close_after", &AdsSettings::interstitialCloseAfter},
        {"video_seconds", &AdsSettings::videoSeconds},
    };
    for (auto field : ads) {
        std::string key(std::string_view(field.unescaped_key()));
        std::string name = "ads." + key;
        bool ok = true;
        // A key may match only one place among this test and the three tables. A second match
        // would overwrite ok, hiding a failure, and would read the same value again.
        if (key == "test_devices") ok = ReadTextList(field.value(), name, a.testDevices, error);
        for (const auto& [k, member] : texts)
            if (key == k) ok = ReadText(field.value(), name, a.*member, error);
        for (const auto& [k, member] : flags)
            if (key == k) ok = ReadFlag(field.value(), name, a.*member, error);
        for (const auto& [k, member] : seconds)
            if (key == k) ok = ReadNumber(field.value(), name, a.*member, error);
        if (!ok) return false;
    }
    return true;
}

/// A command as an argument vector: one to 32 texts, the first naming the program.
bool ReadCommand(value v, const std::string& key, std::vector<std::string>& out,
                 std::string& error) {
    // The message is set before anything is read, so each early return already carries it. It must
    // be cleared on success, since Parse takes a non-empty reason as a failure.
    error = key + " must be a list of one to 32 texts, the program first";
    simdjson::ondemand::array list;
    if (v.get_array().get(list)) return false;
    for (auto item : list) {
        std::string_view text;
        // The size is tested before the append, so 32 texts fit and a 33rd is refused.
        if (item.get_string().get(text) || out.size() == 32) return false;
        out.emplace_back(text);
    }
    // An empty list or an empty program name is refused; the later arguments may be empty texts.
    if (out.empty() || out[0].empty()) return false;
    error.clear();
    return true;
}

bool ReadInstalledApps(value v, CrossPromotionSettings& c, std::string& error) {
    object apps;
    if (!ReadObject(v, "cross_promotion.installed_apps", apps, error)) return false;
    for (auto field : apps) {
        std::string package(std::string_view(field.unescaped_key()));
        // Each app needs a fresh vector, because ReadCommand appends and counts what is already
        // there toward its limit of 32.
        std::vector<std::string> command;
        if (!ReadCommand(field.value(), "cross_promotion.installed_apps." + package, command,
                         error))
            return false;
        c.installedApps.emplace_back(std::move(package), std::move(command));
    }
    return true;
}

bool ReadCrossPromotion(value v, BuildSettings& s, std::string& error) {
    object promotion;
    if (!ReadObject(v, "cross_promotion", promotion, error)) return false;
    CrossPromotionSettings& c = s.crossPromotion;
    for (auto field : promotion) {
        std::string key(std::string_view(field.unescaped_key()));
        bool ok = true;
        if (key == "package_prefix")
            ok = ReadText(field.value(), "cross_promotion.package_prefix", c.packagePrefix, error);
        else if (key == "installed_apps") ok = ReadInstalledApps(field.value(), c, error);
        else if (key == "max_video_mb") {
            // Read into a temporary first, so that a null leaves maxVideoBytes at its default and
            // the range is checked before anything is stored.
            std::optional<int> mb;
            ok = ReadOptionalInt(field.value(), "cross_promotion.max_video_mb", mb, error);
            if (ok && mb && *mb > 1024) {
                error = "cross_promotion.max_video_mb must be from 1 to 1024";
                ok = false;
            }
            // The setting is in units of 1024 * 1024 bytes: 50 becomes 52428800.
            if (ok && mb) c.maxVideoBytes = std::size_t(*mb) * 1024 * 1024;
        } else if (key == "max_videos") {
            std::optional<int> count;
            ok = ReadOptionalInt(field.value(), "cross_promotion.max_videos", count, error);
            // ReadOptionalInt has already refused zero and negative numbers, so only the top of
            // the range is left to test.
            if (ok && count && *count > 100) {
                error = "cross_promotion.max_videos must be from 1 to 100";
                ok = false;
            }
            if (ok && count) c.maxVideos = std::size_t(*count);
        } else if (key == "max_cache_mb") {
            std::optional<int> mb;
            ok = ReadOptionalInt(field.value(), "cross_promotion.max_cache_mb", mb, error);
            if (ok && mb && *mb > 4096) {
                error = "cross_promotion.max_cache_mb must be from 1 to 4096";
                ok = false;
            }
            // The cast comes before the multiplication. With a 64-bit std::size_t, 4096 becomes
            // 4294967296, a product that would overflow an int.
            if (ok && mb) c.maxCacheBytes = std::size_t(*mb) * 1024 * 1024;
        }
        if (!ok) return false;
    }
    return true;
}

bool ReadAnalytics(value v, BuildSettings& s, std::string& error) {
    object analytics;
    if (!ReadObject(v, "analytics", analytics, error)) return false;
    for (auto field : analytics) {
        std::string_view key = field.unescaped_key();
        if (key == "enabled" &&
            !ReadFlag(field.value(), "analytics.enabled", s.analyticsEnabled, error))
            return false;
        if (key == "file_limit_kb") {
            int64_t n;
            // ReadOptionalInt would not fit here: it accepts null and stops at 1000000, below the
            // 1048576 allowed for this key.
            if (field.value().get_int64().get(n) || n < 1 || n > 1024 * 1024) {
                error = "analytics.file_limit_kb must be a whole number from 1 to 1048576";
                return false;
            }
            s.analyticsFileLimitKB = int(n);
        }
    }
    return true;
}

// The names of the nested objects and those in the table of plain texts do not overlap, so a
// field's value is read at most once. The walk ends at the first failure, and that one problem is
// what the caller reports.
bool ReadTopLevel(object top, BuildSettings& s, std::string& error) {
    const std::pair<const char*, std::string BuildSettings::*> texts[] = {
        {"secured_prefs_pass_phrase", &BuildSettings::passPhrase},
        {"secured_prefs_salt", &BuildSettings::salt},
        {"leaderboard_id", &BuildSettings::leaderboardId},
        {"store_package_id", &BuildSettings::storePackageId},
        {"push_app_id", &BuildSettings::pushAppId},
        {"remote_config_url", &BuildSettings::remoteConfigUrl},
        {"store_page_base_url", &BuildSettings::storePageBaseUrl},
    };
    for (auto field : top) {
        std::string key(std::string_view(field.unescaped_key()));
        bool ok = true;
        if (key == "game_services") ok = ReadGameServices(field.value(), s, error);
        else if (key == "device") ok = ReadDevice(field.value(), s, error);
        else if (key == "services") ok = ReadServices(field.value(), s, error);
        else if (key == "ads") ok = ReadAds(field.value(), s, error);
        else if (key == "cross_promotion") ok = ReadCrossPromotion(field.value(), s, error);
        else if (key == "analytics") ok = ReadAnalytics(field.value(), s, error);
        for (const auto& [name, member] : texts)
            if (key == name) ok = ReadText(field.value(), key, s.*member, error);
        if (!ok) return false;
    }
    return true;
}

/// What a file that parsed must hold to work.
bool Check(const BuildSettings& s, std::string& error) {
    // The stored profile format needs a salt of at least one cipher block.
    if (s.passPhrase.empty() || s.salt.size() < 8)
        error =
            "secured_prefs_pass_phrase and a secured_prefs_salt of 8 or more characters are needed";
    else if (s.signIn != "succeed" && s.signIn != "fail" && s.signIn != "cancel")
        error = "game_services.sign_in must be succeed, fail or cancel";
    // A package's page is the base with its id appended: a path or a query ending in "=".
    else if (!s.storePageBaseUrl.empty() &&
             (s.storePageBaseUrl.rfind("https://", 0) != 0 || s.storePageBaseUrl.size() <= 8 ||
              (s.storePageBaseUrl.back() != '/' && s.storePageBaseUrl.back() != '=')))
        error = "store_page_base_url must start with https:// and end with / or =";
    // Package names are built by appending an app id to the prefix.
    else if (s.crossPromotion.packagePrefix.empty() || s.crossPromotion.packagePrefix.back() != '.')
        error = "cross_promotion.package_prefix must end with .";
    else if (!s.remoteConfigUrl.empty() && !BuildSettings::RemoteUrlAllowed(s.remoteConfigUrl))
        error =
            "remote_config_url must start with https:// (or http:// to 127.0.0.1, localhost or "
            "[::1])";
    else if (!s.servicesUrl.empty() && !BuildSettings::RemoteUrlAllowed(s.servicesUrl))
        error =
            "services.url must start with https:// (or http:// to 127.0.0.1, localhost or [::1])";
    // The tests above form one else-if chain, so only the first rule broken is reported. Nothing
    // here clears error, so it must be empty on entry.
    return error.empty();
}

}  // namespace

// Accepts https to any host, and plain http only to the three names of this machine. The
// comparison is on the text as written, so a scheme in capitals is refused.
bool BuildSettings::RemoteUrlAllowed(std::string_view url) {
    if (url.starts_with("https://")) return url.size() > 8;
    for (std::string_view local : {"http://127.0.0.1", "http://localhost", "http://[::1]"})
        if (url.starts_with(local)) {
            // Only a port may follow the host: "http://localhost:80@elsewhere/" is elsewhere.
            std::string_view rest = url.substr(local.size());
            if (rest.starts_with(':')) {
                // The search starts at 1 to pass the colon. For ":8080/x" it stops at index 5, and
                // dropping five characters leaves "/x"; for ":80" it finds nothing and the whole
                // rest is dropped.
                size_t digits = rest.find_first_not_of("0123456789", 1);
                // Index 1 means that something other than a digit follows the colon directly, as
                // in ":/x".
                if (digits == 1) return false;
                rest.remove_prefix(digits == std::string_view::npos ? rest.size() : digits);
            }
            // What is left must be empty or begin a path, a query or a fragment. Without this test
            // a longer host name that merely begins with "localhost" would pass.
            return rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#';
        }
    return false;
}

// The path is also passed on as the source, so a reason from Parse begins with the file's name.
std::optional<BuildSettings> BuildSettings::Load(const std::string& path, std::string& error) {
    simdjson::padded_string text;
    if (simdjson::padded_string::load(path).get(text)) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    return Parse(std::string_view(text), path, error);
}

std::optional<BuildSettings> BuildSettings::Parse(std::string_view json, const std::string& source,
                                                  std::string& error) {
    // simdjson may read a little past the end of its input, so the text is copied into a string
    // with padding. This copy and the parser must both live as long as the values read from them.
    simdjson::padded_string text(json);
    BuildSettings s;
    simdjson::ondemand::parser parser;
    std::string problem;
    // The text is parsed while it is walked, so a syntax error far down may show only in the
    // middle of a reader. Where a simdjson result is used without asking for its error code, as in
    // the loops over fields, it throws, and the catch below turns that into a reason.
    try {
        simdjson::ondemand::document doc = parser.iterate(text);
        object top;
        // The result of Check can be dropped, because problem says the same: it is still empty
        // when the settings passed.
        if (doc.get_object().get(top))
            problem = "not valid settings (the top level must be an object)";
        else if (ReadTopLevel(top, s, problem)) Check(s, problem);
    } catch (const simdjson::simdjson_error& e) {
        problem = std::string("not valid settings (") + e.what() + ")";
    }
    // s may be partly filled by now; it is handed out only if no problem was noted.
    if (!problem.empty()) {
        error = source + ": " + problem;
        return std::nullopt;
    }
    return s;
}

}  // namespace hh
