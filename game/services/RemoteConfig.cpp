/*
 * Brings settings into the run from the file kept by an earlier start, from a fetch, and from a
 * hard-coded cross-promotion text as the fallback. Start applies the kept file, schedules the
 * fallback and begins the fetch; file and answer both pass through ApplyRemote, which sets hasSet
 * when a cross-promotion value arrives and so turns the fallback into a no-op. The values in
 * effect live in RunCounters, not in this component.
 */
#include "game/services/RemoteConfig.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/services/CrossPromoteList.h"
#include "game/services/CrossPromotion.h"
#include "game/services/RemoteSettings.h"
#include "game/state/DeviceFacts.h"
#include "game/state/RunCounters.h"
#include "game/text/JsonDuplicates.h"

namespace hh {

namespace {
constexpr const char* tag = "RemoteConfig";
}

void RemoteConfig::Awake() {
    RegisterMethod("HardCodeDelayed", [this] { HardCodeDelayed(); });
}

void RemoteConfig::Start() {
    // The kept file goes first, so that a newer answer replaces its values and not the other way
    // round.
    ApplyKeptFile();
    Invoke("HardCodeDelayed", hardCodeDelay);
    Fetch();
}

void RemoteConfig::OnDestroy() {
    // The request's callback holds a bare `this`, so it must not run once the component is gone.
    if (HttpClient* http = HttpClient::Active(); http && fetching_) http->Cancel(fetching_);
    fetching_ = 0;
}

std::string RemoteConfig::KeptFilePath() const {
    // An empty folder gives an empty path, which turns off both reading and keeping the file.
    return folder.empty() ? "" : folder + "/" + RemoteSettings::fileName;
}

void RemoteConfig::ApplyKeptFile() {
    std::string path = KeptFilePath(), text, error;
    if (path.empty()) return;
    if (!RemoteSettings::ReadFile(path, text, error))
        Log::Error(tag, path + " is ignored: " + error);
    else if (!text.empty()) ApplyRemote(text, path);
}

void RemoteConfig::Fetch() {
    HttpClient* http = HttpClient::Active();
    if (url.empty() || !http) return;
    HttpRequest request{.url = url,
                        .totalTimeoutSeconds = configured().fetchTimeoutSeconds,
                        .maxBytes = RemoteSettings::maxBytes};
    fetching_ =
        http->Get(std::move(request), [this](const HttpResponse& answer) { Fetched(answer); });
}

void RemoteConfig::Fetched(const HttpResponse& answer) {
    fetching_ = 0;
    if (!answer.ok) {
        Log::Error(tag, "the remote settings of " + url + " are ignored: " + answer.error);
        return;
    }
    // Only an answer that passed every check goes on to KeepFile, so a malformed one cannot
    // replace the kept file.
    if (!ApplyRemote(answer.body, url)) return;
    std::string error;
    if (std::string path = KeptFilePath();
        !path.empty() && !RemoteSettings::KeepFile(path, answer.body, error))
        Log::Error(tag, "the remote settings are not kept for the next start: " + error);
}

bool RemoteConfig::ApplyRemote(std::string_view text, const std::string& source) {
    RemoteSettings values;
    std::string error;
    std::vector<int> levels, perLevels;
    CrossPromoteList lists;
    // Every value is checked before any is applied: a malformed answer changes nothing.
    bool ok = RemoteSettings::Parse(text, values, error);
    // An empty schedule skips the check, which would refuse it as not being JSON; the setter then
    // leaves the schedule as it was.
    if (ok && values.interstitialSchedule && !values.interstitialSchedule->empty())
        ok = ParseSchedule(*values.interstitialSchedule, levels, perLevels, error);
    if (ok && values.crossPromote)
        ok = CrossPromoteList::Parse(*values.crossPromote, DeviceFacts::platform(), lists, error,
                                     CrossPromotion::settings().maxVideos);
    if (!ok) {
        Log::Error(tag, "the remote settings of " + source + " are ignored: " + error);
        return false;
    }
    // The lists parsed above served only as a check; the setters parse the text again, as they
    // also have to when called directly.
    if (values.interstitialSchedule) setRcInterstitialCareerLevelRaw(*values.interstitialSchedule);
    if (values.crossPromote) {
        hasSet = true;
        setRcCrossPromote(*values.crossPromote);
    }
    return true;
}

std::string RemoteConfig::rcCrossPromote() const { return RunCounters::Current().rcCrossPromote; }

void RemoteConfig::setRcCrossPromote(const std::string& value) {
    Log::Info(tag, "Remote Config Retrieved. Key rcCrossPromote");
    // Stored before parsing and even without a promotion component, so rcCrossPromote() returns
    // the text last given, whatever its form.
    RunCounters::Current().rcCrossPromote = value;
    std::string error;
    CrossPromoteList lists;
    bool complete = CrossPromoteList::Parse(value, DeviceFacts::platform(), lists, error,
                                            CrossPromotion::settings().maxVideos);
    CrossPromotion* promote = crossPromote.get();
    if (promote) {
        promote->vidUrls = std::move(lists.vidUrls);
        promote->vidIds = std::move(lists.vidIds);
    }
    if (!complete) {
        // What was read up to the fault stays; the cross-promotion is not set up with it.
        Log::Error(tag, "the cross-promotion text is malformed: " + error);
        return;
    }
    // Setup starts the downloads, so the lists have to be handed over before it.
    if (promote) promote->Setup();
}

void RemoteConfig::HardCodeDelayed() {
    if (hasSet) return;
    Log::Info(tag, "HardCodeDelayed");
    setRcCrossPromote(crossPromoteHardCode);
}

std::string RemoteConfig::rcInterstitialCareerLevelRaw() {
    return RunCounters::Current().rcInterstitialCareerLevelRaw;
}

void RemoteConfig::setRcInterstitialCareerLevelRaw(const std::string& value) {
    if (!value.empty()) {
        std::vector<int> levels, perLevels;
        std::string error;
        // Parsed into local lists because ParseSchedule clears its outputs first; given the lists
        // in use, a malformed text would wipe them. The raw text and both lists change together or
        // not at all.
        if (ParseSchedule(value, levels, perLevels, error)) {
            RunCounters::Current().rcInterstitialCareerLevelRaw = value;
            RunCounters::Current().adCareerLevels = std::move(levels);
            RunCounters::Current().adCareerPerLevels = std::move(perLevels);
        } else {
            Log::Error(tag, "the interstitial schedule is kept as it was: " + error);
        }
    }
    Log::Info(tag, "Remote Config Retrieved. Key rcInterstitialCareerLevelRaw");
}

namespace {
// The whole name has to be consumed: "12" passes, "12a", "+5" and a number too large for int do
// not. "-3" is read here and left to the caller's range check.
bool ParseLevel(std::string_view name, int& level) {
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
    return ec == std::errc{} && end == name.data() + name.size() && !name.empty();
}

/// A number of levels from 1 to a career's length (an interstitial every that many
/// levels), whole numbers by halves to the even neighbour: 0, a negative number or one
/// below 1 such as 0.4 has no meaning and is refused.
bool ParseSpacing(simdjson::dom::element v, int& spacing) {
    double d;
    // The range is checked before the conversion, so the cast to int cannot overflow.
    if (v.get_double().get(d) || !std::isfinite(d) || d < 1 || d > RemoteConfig::maxCareerLevel)
        return false;
    // In the default rounding mode 2.5 becomes 2, 3.5 becomes 4 and 1.4 becomes 1.
    spacing = int(std::nearbyint(d));
    return true;
}
}  // namespace

bool RemoteConfig::ParseSchedule(std::string_view text, std::vector<int>& levels,
                                 std::vector<int>& perLevels, std::string& error) {
    // After a failure the lists may hold the levels read before the fault, so callers must go by
    // the result.
    levels.clear();
    perLevels.clear();
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    // get returns an error code, so a true condition means failure. `object` points into the
    // parser's memory, so the parser has to outlive the loop below.
    if (parser.parse(simdjson::padded_string(text)).get_object().get(object)) {
        error = "not a JSON object";
        return false;
    }
    // The parser keeps repeated keys, so without this search one level could end up with two
    // spacings.
    if (std::string name; JsonDuplicates::Find(object, name)) {
        error = "level \"" + name + "\" is named twice";
        return false;
    }
    for (auto [name, value] : object) {
        int level = 0, spacing = 0;
        std::string key(name);
        if (!ParseLevel(name, level) || level < 0 || level > maxCareerLevel) {
            error = "\"" + key + "\" is not a career level (0 to " +
                    std::to_string(maxCareerLevel) + ")";
            return false;
        }
        if (!ParseSpacing(value, spacing)) {
            error = "the spacing of level " + key + " is not a number from 1 to " +
                    std::to_string(maxCareerLevel);
            return false;
        }
        // The lists run in parallel, in the order of the text: {"0": 3, "10": 2.5} gives levels 0,
        // 10 and spacings 3, 2.
        levels.push_back(level);
        perLevels.push_back(spacing);
    }
    return true;
}

}  // namespace hh
