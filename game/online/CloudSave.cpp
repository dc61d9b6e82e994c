/*
 * Syncs the profile with the service, one chain of requests at a time. Wallet changes arrive
 * through Profile's hook and are stored as ledger entries, while Poll starts a sync once one is
 * wanted and due. Sync goes straight to Put when a version is agreed and otherwise reads the
 * stored save first. An accepted Put removes the entries it sent, keeps the new version and adopts
 * the returned stocks. inFlight_ stays set through the whole chain, retries included.
 */
#include "game/online/CloudSave.h"

#include <algorithm>
#include <random>
#include <set>

#include "engine/core/Log.h"
#include "game/online/ServicesLink.h"
#include "game/state/Profile.h"
#include "game/state/SecuredPrefs.h"

namespace hh {

using nlohmann::json;

namespace {
constexpr const char* kLedgerKey = "svcLedger";
constexpr const char* kVersionKey = "svcVersion";
constexpr int kMaxAttempts = 3;
bool applying =
    false;  // the service's stocks going into the profile are no change of this device's

const char* const kStocks[] = {"diamonds", "hints", "passes", "spins"};

int64_t Stock(const std::string& item) {
    if (item == "diamonds") return Profile::diamond();
    if (item == "hints") return Profile::hint();
    if (item == "passes") return Profile::pass();
    return Profile::spin_remaining();
}

void SetStock(const std::string& item, int64_t v) {
    // The bounds keep the value non-negative and within int: a sum of -3 is stored as 0.
    int value = int(std::clamp<int64_t>(v, 0, 1'000'000'000));
    if (item == "diamonds") Profile::setDiamond(value);
    else if (item == "hints") Profile::setHint(value);
    else if (item == "passes") Profile::setPass(value);
    else Profile::setSpin_remaining(value);
}

// The id is what Put later uses to tell entries already sent from those added meanwhile.
std::string NewEntryId() {
    static std::random_device random;
    const char* hex = "0123456789abcdef";
    std::string id = "e";
    for (int i = 0; i < 24; ++i) id += hex[random() & 15];
    return id;
}

// A missing or non-integer counter reads as 0, so taking the larger value in Adopt leaves the
// device's own progress alone.
int64_t Counter(const json& counters, const char* key) {
    auto it = counters.find(key);
    return it != counters.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}
}  // namespace

CloudSave::CloudSave(ServicesLink& link) : link_(link) {
    Profile::walletChanged() = [this](const std::string& item, int64_t delta) {
        if (!applying) Record(item, delta);
    };
}

// The hook captures this object, so it has to be cleared before the object goes.
CloudSave::~CloudSave() { Profile::walletChanged() = nullptr; }

long long CloudSave::agreedVersion() const {
    // Empty or unreadable text gives -1, no agreed version, which makes Sync read the stored save
    // before it writes.
    std::string text = SecuredPrefs::GetString(kVersionKey);
    try {
        return text.empty() ? -1 : std::stoll(text);
    } catch (const std::exception&) {
        return -1;
    }
}

json CloudSave::Ledger() const {
    // Parsing without exceptions turns broken text into a value that is not an array, and the
    // ledger then starts empty.
    json ledger = json::parse(SecuredPrefs::GetString(kLedgerKey, "[]"), nullptr, false);
    return ledger.is_array() ? ledger : json::array();
}

void CloudSave::KeepLedger(const json& ledger) {
    SecuredPrefs::SetString(kLedgerKey, ledger.dump());
}

void CloudSave::Record(const std::string& item, int64_t delta) {
    json ledger = Ledger();
    ledger.push_back({{"id", NewEntryId()}, {"item", item}, {"delta", delta}});
    KeepLedger(ledger);
}

json CloudSave::Snapshot() {
    return {{"counters",
             {{"career_en", Profile::career_level_real_en()},
              {"career_tr", Profile::career_level_real_tr()},
              {"score", Profile::score()},
              {"tutorial", Profile::is_tut_game_finished()}}}};
}

void CloudSave::Adopt(const json& save, bool takeWallet) {
    json counters = save.value("counters", json::object());
    if (!counters.is_object()) counters = json::object();
    Profile::setCareer_level_real_en(
        int(std::max<int64_t>(Profile::career_level_real_en(), Counter(counters, "career_en"))));
    Profile::setCareer_level_real_tr(
        int(std::max<int64_t>(Profile::career_level_real_tr(), Counter(counters, "career_tr"))));
    Profile::setIs_tut_game_finished(
        int(std::max<int64_t>(Profile::is_tut_game_finished(), Counter(counters, "tutorial"))));
    if (Counter(counters, "score") > Profile::score())
        Profile::setScore(Counter(counters, "score"));
    // After a conflict only the counters are taken; the stocks come with the answer that accepts
    // the ledger.
    if (!takeWallet) return;
    json wallet = save.value("wallet", json::object());
    json pending = json::parse(SecuredPrefs::GetString(kLedgerKey, "[]"), nullptr, false);
    // SetStock can set off the wallet hook; without this flag the adopted amounts would be
    // recorded as new changes.
    applying = true;
    for (const char* item : kStocks) {
        int64_t value = wallet.is_object() ? Counter(wallet, item) : 0;
        // The stored wallet does not include pending changes yet: 100 diamonds with entries of -30
        // and +5 become 75 here.
        if (pending.is_array())
            for (const json& e : pending)
                if (e.value("item", "") == item) value += e.value("delta", int64_t(0));
        SetStock(item, value);
    }
    applying = false;
}

void CloudSave::Start() {
    started_ = true;
    wanted_ = true;
    // A time far in the past lets the first poll sync without waiting for kMinSeconds.
    lastSync_ = -1e9;
}

void CloudSave::SyncSoon() { wanted_ = true; }

void CloudSave::SyncNow() {
    wanted_ = true;
    urgent_ = true;
}

void CloudSave::AccountChanged() {
    // The device takes the account's save as it is: its own stocks and changes stay behind.
    SecuredPrefs::SetString(kVersionKey, "");
    KeepLedger(json::array());
    // Answers to requests already sent now fail the generation check and return without touching
    // any state, so inFlight_ has to be cleared here.
    ++generation_;
    inFlight_ = false;
}

void CloudSave::Poll(double now) {
    now_ = now;
    if (started_ && wanted_ && !inFlight_ && (urgent_ || now - lastSync_ >= kMinSeconds)) Sync();
}

void CloudSave::Sync() {
    inFlight_ = true;
    // Cleared at the start rather than at the answer, so a request for a sync made during this one
    // is kept for the next.
    wanted_ = false;
    lastSync_ = now_;
    long long version = agreedVersion();
    if (version >= 0) return Put(version, 1);
    link_.Call(
        "GET", "/v1/save", nullptr,
        [this, generation = generation_](const ServicesLink::Answer& a) {
            if (generation != generation_) return;
            // A failed or malformed answer changes nothing in the profile and leaves the sync
            // wanted for a later poll.
            if (!a.ok() || !a.body.contains("version") || !a.body["version"].is_number_integer()) {
                inFlight_ = false;
                wanted_ = true;
                return;
            }
            long long stored = a.body["version"];
            json save = a.body.value("save", json::object());
            if (stored == 0) {
                // An empty save: this device's stocks open the account's ledger.
                json opening = json::array();
                for (const char* item : kStocks)
                    opening.push_back(
                        {{"id", NewEntryId()}, {"item", item}, {"delta", Stock(item)}});
                // Replaces the ledger instead of adding to it: earlier changes are already part of
                // the current stocks and would count twice.
                KeepLedger(opening);
            } else {
                // Emptied before Adopt, which would otherwise add this device's old changes to the
                // account's stocks.
                KeepLedger(json::array());
                Adopt(save, true);
            }
            Put(stored, 1);
        });
}

void CloudSave::Put(long long version, int attempt) {
    // The callback keeps this copy, so it knows exactly which entries were sent even if Record
    // adds more before the answer.
    json ledger = Ledger();
    json body = {{"save", Snapshot()}, {"ledger", ledger}};
    std::vector<std::string> headers = {"If-Match: " + std::to_string(version)};
    link_.Call(
        "PUT", "/v1/save", body,
        [this, ledger, attempt, generation = generation_](const ServicesLink::Answer& a) {
            if (generation != generation_) return;
            if (a.ok() && a.body.contains("version")) {
                // The sent entries are the service's now; what changed meanwhile stays for the next
                // sync.
                std::set<std::string> sent;
                for (const json& e : ledger) sent.insert(e.value("id", ""));
                json left = json::array();
                for (const json& e : Ledger())
                    if (!sent.count(e.value("id", ""))) left.push_back(e);
                // Has to come before Adopt. If a sent -30 brings back a wallet of 70, an entry
                // still stored would lower it again to 40.
                KeepLedger(left);
                SecuredPrefs::SetString(kVersionKey,
                                        std::to_string(a.body["version"].get<long long>()));
                Adopt(a.body.value("save", json::object()), true);
                inFlight_ = false;
                return;
            }
            // The limit counts PUTs: attempts 1 and 2 may go again, and a 412 on the third ends
            // the chain.
            if (a.status == 412 && a.body.contains("version") && attempt < kMaxAttempts) {
                // Merged before the retry because Put builds its snapshot from the profile, which
                // now holds the furthest counters of both sides.
                Adopt(a.body.value("save", json::object()), false);
                return Put(a.body["version"].get<long long>(), attempt + 1);
            }
            // A conflict whose stored copy did not come (a backend that keeps no error body): read
            // it first next time.
            if (a.status == 412) SecuredPrefs::SetString(kVersionKey, "");
            if (a.status != 0)
                Log::Info("CloudSave", "the service did not take the save (status " +
                                           std::to_string(a.status) + ")");
            inFlight_ = false;
            wanted_ = true;
        },
        headers);
}

}  // namespace hh
