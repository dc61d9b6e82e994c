#include "src/SaveRoutes.h"

#include <charconv>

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
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() && v >= 0 ? v : -1;
}

Reply Saved(long long version, json save) {
    Reply r;
    r.body = {{"version", version}, {"save", std::move(save)}};
    r.headers["ETag"] = "\"" + std::to_string(version) + "\"";
    return r;
}
}  // namespace

void SaveRoutes::Register(HttpApi& api, Service& s) {
    using A = HttpApi::Access;
    api.Route("GET", "/v1/save", "save", A::Account, [&s](Call& c) { return Get(s, c); });
    api.Route("PUT", "/v1/save", "save", A::Account, [&s](Call& c) { return Put(s, c); });
}

Reply SaveRoutes::Get(Service& s, Call& call) {
    long long version = 0;
    json save = json::object();
    s.postgres.Read([&](pqxx::nontransaction& tx) {
        pqxx::result r = tx.exec_prepared("save_get", call.account);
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
        ledger = SaveMerge::ParseLedger(body.value("ledger", json()));
    } catch (const std::invalid_argument& e) {
        throw ApiError(422, e.what());
    }
    std::string now = Clock::Timestamp(s.clock.Now());
    long long version = 0;
    json merged;
    std::size_t applied = 0;
    s.postgres.Transact([&](pqxx::work& tx) {
        tx.exec_prepared("save_ensure", call.account, now);
        pqxx::result stored = tx.exec_prepared("save_lock", call.account);
        long long current = stored[0][0].as<long long>();
        json storedSave = json::parse(stored[0][1].as<std::string>());
        if (current != base)
            throw ApiError(412, "the save has changed since that version",
                           {{"version", current}, {"save", std::move(storedSave)}});
        std::vector<LedgerEntry> fresh;
        for (const LedgerEntry& e : ledger)
            if (!tx.exec_prepared("ledger_take", call.account, e.id, e.item, e.delta, now).empty())
                fresh.push_back(e);
        merged = SaveMerge::Furthest(storedSave, sent);
        SaveMerge::Apply(merged, fresh);
        version = current + 1;
        tx.exec_prepared("save_put", call.account, version, merged.dump(), now);
        applied = fresh.size();
    });
    Reply r = Saved(version, std::move(merged));
    r.body["applied"] = applied;
    return r;
}

}  // namespace hhs
