/*
 * Checks a sent save and its ledger, and merges them into the stored save. CheckShape and
 * ParseLedger throw on bad input; Furthest and Apply count on that check, as they read the values
 * without testing their types. Apply comes after Furthest, which puts the stored wallet back.
 */
#include "src/SaveMerge.h"

#include <algorithm>
#include <regex>
#include <set>
#include <stdexcept>

namespace hhs {

using nlohmann::json;

namespace {
constexpr long long kMaxAmount = 1'000'000'000;
constexpr std::size_t kMaxLedger = 1000;

// -1 means no integer progress; it lies below every valid value, so such a level loses to a valid
// one.
long long Progress(const json& level) {
    if (!level.is_object() || !level.contains("progress") || !level["progress"].is_number_integer())
        return -1;
    return level["progress"].get<long long>();
}

void Need(bool ok, const char* why) {
    if (!ok) throw std::invalid_argument(why);
}
}  // namespace

// Missing fields pass, and fields other than these three are not looked at.
void SaveMerge::CheckShape(const json& save) {
    Need(save.is_object(), "a save is an object");
    if (save.contains("counters")) {
        Need(save["counters"].is_object(), "counters is an object");
        for (const auto& [k, v] : save["counters"].items())
            Need(v.is_number_integer(), "a counter is an integer");
    }
    if (save.contains("levels")) {
        Need(save["levels"].is_object(), "levels is an object");
        for (const auto& [k, v] : save["levels"].items())
            Need(Progress(v) >= 0, "a level has a progress of 0 or more");
    }
    if (save.contains("solved")) {
        Need(save["solved"].is_array(), "solved is an array");
        for (const auto& v : save["solved"]) Need(v.is_string(), "solved holds level keys");
    }
}

json SaveMerge::Furthest(const json& stored, const json& sent) {
    // Starting from `sent` is what leaves the sender's value in the fields not merged below.
    json out = sent.is_object() ? sent : json::object();
    // A wallet in the sent save is dropped even when the stored one has none, so a device cannot
    // set amounts directly.
    out.erase("wallet");
    if (stored.contains("wallet")) out["wallet"] = stored["wallet"];
    json counters = stored.value("counters", json::object());
    const json sentCounters = sent.value("counters", json::object());
    // Stored {a: 3, b: 5} and sent {a: 4, b: 2} give {a: 4, b: 5}; on a tie the stored value
    // stays.
    for (const auto& [k, v] : sentCounters.items())
        if (!counters.contains(k) || v.get<long long>() > counters[k].get<long long>())
            counters[k] = v;
    out["counters"] = counters;
    json levels = stored.value("levels", json::object());
    const json sentLevels = sent.value("levels", json::object());
    // The level with more progress is taken whole, its other fields included; the two are not
    // mixed.
    for (const auto& [k, v] : sentLevels.items())
        if (!levels.contains(k) || Progress(v) > Progress(levels[k])) levels[k] = v;
    out["levels"] = levels;
    // The set drops keys solved on both sides and gives the array a sorted order.
    std::set<std::string> solved;
    for (const json* s : {&stored, &sent}) {
        const json keys = s->value("solved", json::array());
        for (const auto& key : keys) solved.insert(key.get<std::string>());
    }
    out["solved"] = solved;
    return out;
}

void SaveMerge::Apply(json& save, const std::vector<LedgerEntry>& entries) {
    // operator[] adds a null wallet when there is none, which the next line turns into an object.
    json& wallet = save["wallet"];
    if (!wallet.is_object()) wallet = json::object();
    for (const LedgerEntry& e : entries) {
        long long have = wallet.value(e.item, 0LL);
        // Clamped after each entry, so order counts: from 5, -10 then +3 ends at 3, while +3 then
        // -10 ends at 0.
        wallet[e.item] = std::clamp(have + e.delta, 0LL, kMaxAmount);
    }
}

std::vector<LedgerEntry> SaveMerge::ParseLedger(const json& ledger) {
    static const std::regex idShape("[A-Za-z0-9_-]{1,64}"), itemShape("[a-z_]{1,32}");
    std::vector<LedgerEntry> entries;
    // Null stands for a request without a ledger and gives no entries.
    if (ledger.is_null()) return entries;
    Need(ledger.is_array(), "the ledger is an array");
    Need(ledger.size() <= kMaxLedger, "a ledger holds at most 1000 entries");
    std::set<std::string> ids;
    for (const json& e : ledger) {
        // Each contains() must come before its lookup, since operator[] on a const object needs
        // the key to exist.
        Need(e.is_object() && e.contains("id") && e["id"].is_string() && e.contains("item") &&
                 e["item"].is_string() && e.contains("delta") && e["delta"].is_number_integer(),
             "a ledger entry is {\"id\",\"item\",\"delta\"}");
        LedgerEntry entry{e["id"], e["item"], e["delta"].get<long long>()};
        Need(std::regex_match(entry.id, idShape),
             "a ledger id has 1 to 64 letters, digits, - or _");
        Need(std::regex_match(entry.item, itemShape),
             "a ledger item has 1 to 32 lower-case letters or _");
        Need(entry.delta >= -kMaxAmount && entry.delta <= kMaxAmount,
             "a ledger change is within a billion");
        // insert reports false for an id already seen. Two entries with one new id would otherwise
        // both pass the caller's check against applied ids.
        Need(ids.insert(entry.id).second, "a ledger id appears once");
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace hhs
