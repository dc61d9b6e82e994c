/*
 * Serves an account's save: GET returns it with its version, PUT merges a sent save and ledger
 * into it. Put checks the header and body before it touches the database, then reads the stored
 * state, compares its version with the one in If-Match, merges, and writes under the next version.
 * The version is what keeps two devices from overwriting each other.
 */
#include "src/SaveRoutes.h"

#include <charconv>
#include <set>

#include "src/ApiError.h"
#include "src/SaveMerge.h"

namespace hhs {

using nlohmann::json;

namespace {
/// The version of an If-Match header ("3", or an entity tag "\"3\""); -1 when it is none.
long long MatchedVersion(std::string text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    long long v = -1;
    // The whole text must be a number: "3x", an empty text and a value too large for long long all
    // give -1, as does a negative one.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() && v >= 0 ? v : -1;
}

struct Stored {
    long long version = 0;  // 0: none yet
    json save = json::object();
    std::set<std::string> taken;  // of the ledger ids asked for, those already applied
};

Stored Read(Service& s, long long account, const json& ledgerIds) {
    Stored stored;
    s.postgres.Read([&](pqxx::nontransaction& tx) {
        // exec_prepared1 throws unless exactly one row comes back, so an account without a save is
        // a row whose first column is null; version 0 and an empty object then stand. The applied
        // ids in the third column are read either way.
        pqxx::row r = tx.exec_prepared1("save_read", account, ledgerIds.dump());
        if (!r[0].is_null()) {
            stored.version = r[0].as<long long>();
            stored.save = json::parse(r[1].as<std::string>());
        }
        for (const json& id : json::parse(r[2].as<std::string>())) stored.taken.insert(id);
    });
    return stored;
}

json Rows(const std::vector<LedgerEntry>& entries) {
    json rows = json::array();
    for (const LedgerEntry& e : entries)
        rows.push_back({{"id", e.id}, {"item", e.item}, {"delta", e.delta}});
    return rows;
}

// The version goes out in the body and as a quoted ETag, a form that MatchedVersion accepts back
// in If-Match.
Reply Saved(long long version, json save) {
    Reply r;
    r.body = {{"version", version}, {"save", std::move(save)}};
    r.headers["ETag"] = "\"" + std::to_string(version) + "\"";
    return r;
}
}  // namespace

void SaveRoutes::Register(HttpApi& api, Service& s) {
    using A = HttpApi::Access;
    // The handlers hold `s` by reference, so the Service must live as long as the routes do.
    api.Route("GET", "/v1/save", "save", A::Account, [&s](Call& c) { return Get(s, c); });
    api.Route("PUT", "/v1/save", "save", A::Account, [&s](Call& c) { return Put(s, c); });
}

Reply SaveRoutes::Get(Service& s, Call& call) {
    long long version = 0;
    json save = json::object();
    s.postgres.Read([&](pqxx::nontransaction& tx) {
        pqxx::result r = tx.exec_prepared("save_get", call.account);
        // No row leaves version 0 and an empty save, so a first PUT sends If-Match 0.
        if (r.empty()) return;
        version = r[0][0].as<long long>();
        save = json::parse(r[0][1].as<std::string>());
    });
    return Saved(version, std::move(save));
}

Reply SaveRoutes::Put(Service& s, Call& call) {
    if (!call.http.has_header("If-Match"))
        throw ApiError(428, "send If-Match: the version this save starts from");
    long long base = MatchedVersion(call.http.get_header_value("If-Match"));
    if (base < 0) throw ApiError(412, "If-Match holds a version number");
    json body = call.Json();
    json sent = body.value("save", json::object());
    std::vector<LedgerEntry> ledger;
    try {
        SaveMerge::CheckShape(sent);
        // A missing ledger becomes null, which ParseLedger takes as no entries.
        ledger = SaveMerge::ParseLedger(body.value("ledger", json()));
    } catch (const std::invalid_argument& e) {
        throw ApiError(422, e.what());
    }
    std::string now = Clock::Timestamp(s.clock.Now());
    json ids = json::array();
    for (const LedgerEntry& e : ledger) ids.push_back(e.id);
    // Read without a lock, written by one statement only while the version is still the
    // one read: a call that stored a version in between makes this one a 412.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Each attempt reads again, so a write that did not take is followed by a fresh version
        // check and a fresh merge.
        Stored stored = Read(s, call.account, ids);
        // The 412 carries the current version and save, so the device can start again from them
        // without another GET.
        if (stored.version != base)
            throw ApiError(412, "the save has changed since that version",
                           {{"version", stored.version}, {"save", std::move(stored.save)}});
        std::vector<LedgerEntry> fresh;
        // Skipping the applied ids lets a device repeat a request whose answer it lost: the wallet
        // moves once.
        for (const LedgerEntry& e : ledger)
            if (!stored.taken.count(e.id)) fresh.push_back(e);
        json merged = SaveMerge::Furthest(stored.save, sent);
        SaveMerge::Apply(merged, fresh);
        bool written = false;
        s.postgres.Write([&](pqxx::nontransaction& tx) {
            // An empty result means that nothing was written. The fresh ledger rows go in the same
            // statement as the save, because Write runs outside a transaction and the two must be
            // stored together.
            written = !tx.exec_prepared("save_write", call.account, base, base + 1, merged.dump(),
                                        now, Rows(fresh).dump())
                           .empty();
        });
        if (!written) continue;
        Reply r = Saved(base + 1, std::move(merged));
        // Counts only the new entries: three sent with one already applied gives 2.
        r.body["applied"] = fresh.size();
        return r;
    }
    // Reached when both attempts found the expected version but neither write returned a row.
    throw Unavailable("the save kept changing");
}

}  // namespace hhs
