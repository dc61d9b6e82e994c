/*
 * Signs devices in, renames accounts and moves a device to another account by a typed code.
 * SignIn, Rename and Link check the client's text first, and the handlers do their database work
 * inside Transact; an ApiError thrown on the way is turned into the answer by HttpApi::Dispatch.
 * Tokens and link codes are passed to the database as hashes, and their plain form goes out in the
 * reply. Behind the Access::Account routes the handlers rely on call.account and call.device,
 * which Authenticate fills before they run.
 */
#include "src/AccountRoutes.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "src/ApiError.h"
#include "src/Log.h"
#include "src/Secrets.h"

namespace hhs {

using nlohmann::json;

namespace {
// A missing field and one of another type get the same 422. The contains check must come first,
// because reading an absent key of a const json object is undefined.
std::string Text(const json& body, const char* key) {
    if (!body.contains(key) || !body[key].is_string())
        throw ApiError(422, std::string(key) + " is a text");
    return body[key].get<std::string>();
}

/// The token a request carries, or "" (a sign-in may come without one).
std::string PresentedToken(const httplib::Request& req) {
    std::string auth = req.get_header_value("Authorization");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the scheme's case counts.
    if (auth.rfind("Bearer ", 0) != 0) return "";
    std::string token = auth.substr(7);
    // A malformed token counts as none, so a known device that sends one gets SignIn's 409.
    return Secrets::LooksLikeToken(token) ? token : "";
}

// The account must exist, since the first row is read without a check. Callers pass an id just
// read from a device or code row in the same transaction.
std::string AccountName(pqxx::work& tx, long long account) {
    return tx.exec_prepared("account_name", account)[0][0].as<std::string>();
}

// The id travels as text because clients that read JSON numbers as doubles lose digits above 2^53.
Reply Signed(int status, long long account, const std::string& token, const std::string& name) {
    Reply r{status};
    r.body = {{"account_id", std::to_string(account)}, {"token", token}, {"name", name}};
    return r;
}
}  // namespace

void AccountRoutes::Register(HttpApi& api, Service& s) {
    using A = HttpApi::Access;
    api.Route("POST", "/v1/accounts/device", "accounts/device", A::Open,
              [&s](Call& c) { return SignIn(s, c); });
    api.Route("PUT", "/v1/accounts/me", "accounts/me", A::Account,
              [&s](Call& c) { return Rename(s, c); });
    api.Route("POST", "/v1/accounts/link-code", "accounts/link-code", A::Account,
              [&s](Call& c) { return NewLinkCode(s, c); });
    api.Route("POST", "/v1/accounts/link", "accounts/link", A::Account,
              [&s](Call& c) { return Link(s, c); });
}

Reply AccountRoutes::SignIn(Service& s, Call& call) {
    static const std::regex deviceShape("[A-Za-z0-9_-]{8,128}");
    std::string deviceId = Text(call.Json(), "device_id");
    if (!std::regex_match(deviceId, deviceShape))
        throw ApiError(422, "a device id has 8 to 128 letters, digits, - or _");
    // One fresh token serves both branches below; when the sign-in is refused it is never stored
    // or sent.
    std::string presented = PresentedToken(call.http), token = Secrets::NewToken();
    std::string now = Clock::Timestamp(s.clock.Now());
    Reply reply;
    try {
        s.postgres.Transact([&](pqxx::work& tx) {
            pqxx::result known = tx.exec_prepared("device_by_id", deviceId);
            if (known.empty()) {
                // The account comes first, as the device row needs its id.
                long long account = tx.exec_prepared("account_insert", now)[0][0].as<long long>();
                std::string name =
                    tx.exec_prepared("account_default_name", account)[0][0].as<std::string>();
                tx.exec_prepared("device_insert", deviceId, account, Secrets::Hash(token), now);
                reply = Signed(201, account, token, name);
                return;
            }
            // The columns are the device's id, its account and its token's hash. The presented
            // token is hashed before the comparison, because the stored value is a hash too.
            if (presented.empty() || !Secrets::ConstantTimeEqual(known[0][2].as<std::string>(),
                                                                 Secrets::Hash(presented)))
                throw ApiError(409, "this device is already signed in; send its token");
            long long device = known[0][0].as<long long>(), account = known[0][1].as<long long>();
            // Replacing the stored hash is what ends the old token: Authenticate finds a device by
            // the hash of the token it is sent.
            tx.exec_prepared("device_token", device, Secrets::Hash(token));
            reply = Signed(200, account, token, AccountName(tx, account));
        });
    } catch (const pqxx::unique_violation&) {
        // Two first sign-ins with one device id can both find no row. The one whose insert then
        // breaks the unique rule lands here, its new account undone with the transaction, and gets
        // the answer it would have had by coming later.
        throw ApiError(409, "this device is already signed in; send its token");
    }
    // Only the new-account branch sets 201, and this runs after Transact has returned, so a
    // sign-in that was rolled back logs no new account.
    if (reply.status == 201)
        Log::Info("a new account " + reply.body["account_id"].get<std::string>());
    return reply;
}

Reply AccountRoutes::Rename(Service& s, Call& call) {
    std::string name = Text(call.Json(), "name");
    // An empty refusal means the name is accepted; otherwise the text is the reason the client
    // reads.
    std::string refusal = s.names.Refusal(name);
    if (!refusal.empty()) throw ApiError(422, refusal);
    s.postgres.Transact(
        [&](pqxx::work& tx) { tx.exec_prepared("account_rename", call.account, name); });
    Reply r;
    r.body = {{"account_id", std::to_string(call.account)}, {"name", name}};
    return r;
}

Reply AccountRoutes::NewLinkCode(Service& s, Call& call) {
    std::string code = Secrets::NewLinkCode();
    auto expires = s.clock.Now() + std::chrono::minutes(s.settings.linkCodeMinutes);
    s.postgres.Transact([&](pqxx::work& tx) {
        // The hash is enough to find the code again, as Link hashes what was typed and looks that
        // up.
        tx.exec_prepared("code_insert", Secrets::Hash(code), call.account,
                         Clock::Timestamp(expires));
    });
    Reply r;
    // The lifetime is given in seconds, so a setting of 10 minutes is sent as 600.
    r.body = {{"code", code}, {"expires_in", s.settings.linkCodeMinutes * 60}};
    return r;
}

Reply AccountRoutes::Link(Service& s, Call& call) {
    std::string typed = Text(call.Json(), "code"), code;
    // Typed by hand: any case, with spaces or a dash between the halves.
    for (char c : typed)
        if (c != ' ' && c != '-') code += char(std::toupper((unsigned char)c));
    // The length is judged after the clean-up, so "ab12-cd 34" becomes "AB12CD34" and passes. A
    // wrong length gets the same 404 as an unknown code, without a database call.
    if (code.size() != 8) throw ApiError(404, "no such code");
    std::string hash = Secrets::Hash(code), token = Secrets::NewToken();
    std::string now = Clock::Timestamp(s.clock.Now());
    Reply reply;
    s.postgres.Transact([&](pqxx::work& tx) {
        pqxx::result found = tx.exec_prepared("code_take", hash, now);
        if (found.empty()) throw ApiError(404, "no such code");
        // Used is tested before expired, so a code that is both answers that it was used.
        if (found[0][1].as<bool>()) throw ApiError(410, "this code was used already");
        if (found[0][2].as<bool>()) throw ApiError(410, "this code has expired");
        long long account = found[0][0].as<long long>();
        // Marking the code and moving the device share one transaction, so a failed move does not
        // use up the code.
        tx.exec_prepared("code_used", hash, now);
        // The device gets a new token along with the new account, so the client must go on with
        // the one in this reply.
        tx.exec_prepared("device_move", call.device, account, Secrets::Hash(token));
        reply = Signed(200, account, token, AccountName(tx, account));
    });
    Log::Info("device " + std::to_string(call.device) + " joined account " +
              reply.body["account_id"].get<std::string>());
    return reply;
}

}  // namespace hhs
