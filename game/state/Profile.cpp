#include "game/state/Profile.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "game/state/CareerTables.h"
#include "game/state/DeviceFacts.h"
#include "game/state/IProfileListener.h"
#include "game/state/RunCounters.h"
#include "game/state/SecuredPrefs.h"

namespace hh {

// ---- profile ----

namespace {
/// What a write of a profile property refreshes on screen (through the listener).
using Refresh = void (*)(IProfileListener&);

/// A number of the profile: its preference name, what it reads while never written,
/// the range the game can use, and the counter on screen that follows it. The stored
/// form is only obfuscated (the key ships with the game), so a value outside the range
/// is brought into it when read; a write saturates at the range's ends, so counting on
/// never overflows.
struct NumberProperty {
    const char* key;
    int64_t fallback, min, max;
    Refresh refresh = nullptr;
    const char* ledgerItem = nullptr;  // a stock the cloud save carries as a ledger of changes
};

/// A text of the profile: its preference name and what on screen follows it.
struct TextProperty {
    const char* key;
    Refresh refresh = nullptr;
};
constexpr int64_t kLevels = CareerTables::careerPathChapters.back();  // per language
constexpr int64_t kStockMax = 1'000'000'000;  // far beyond play, far below an overflow of int sums

namespace property {
constexpr NumberProperty score{"tScore", 0, 0, kStockMax, [](IProfileListener& l) {
                                   l.UpdateScoreboard();
                                   l.UpdateScoreboardText();
                               }};
constexpr NumberProperty isTempAcc{"isTempAcc", 0, 0, 1};
constexpr NumberProperty careerEN{"careerRealEN", 0, 0, kLevels};
constexpr NumberProperty careerTR{"careerRealTR", 0, 0, kLevels};
constexpr NumberProperty sound{"sound", 1, 0, 1};
constexpr NumberProperty music{"music", 1, 0, 1};
constexpr NumberProperty textSize{"textSize", 100, 100, 150};  // per cent
constexpr NumberProperty highContrast{"highContrast", 0, 0, 1};
constexpr NumberProperty reducedMotion{"reducedMotion", 0, 0, 1};
constexpr NumberProperty spin{
    "spin", 1, 0, kStockMax, [](IProfileListener& l) { l.UpdateSpinTexts(); }, "spins"};
constexpr NumberProperty tutGame{"tutGame", 0, 0, 1};
constexpr NumberProperty rateUsClick{"rateUsClick", 0, 0, 1};
constexpr NumberProperty rateUsRequests{"rateUsRequests", 0, 0, 1000};
constexpr NumberProperty rateUsNextAt{"rateUsNextAt", 26, 0, 2 * kLevels + 1000};
constexpr NumberProperty rateUsLastDay{"rateUsLastDay", 0, 0, 99991231};
constexpr NumberProperty diamond{
    "diamond", 3500, 0, kStockMax, [](IProfileListener& l) { l.UpdateDiaTexts(); }, "diamonds"};
constexpr NumberProperty pass{
    "pass", 3, 0, kStockMax, [](IProfileListener& l) { l.UpdatePassTexts(); }, "passes"};
constexpr NumberProperty hint{
    "hint", 5, 0, kStockMax, [](IProfileListener& l) { l.UpdateHintTexts(); }, "hints"};
constexpr TextProperty socialUserID{"socialUserID"};
constexpr TextProperty username{"username", [](IProfileListener& l) { l.UpdateTextUsername(); }};
constexpr TextProperty clientLanguage{"clientLanguage"};
}  // namespace property

/// What a stored text of `p` is as a number of its range: a missing one is the fallback;
/// one out of the range, beyond any number or no number at all (a forged row) is brought
/// into it and logged, and `fixed` is set so the caller stores the usable value.
int64_t Usable(const NumberProperty& p, const std::optional<std::string>& stored, bool& fixed) {
    fixed = false;
    if (!stored) return p.fallback;
    const std::string& text = *stored;
    int64_t number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    bool whole = !text.empty() && end == text.data() + text.size();
    if (whole && ec == std::errc{} && number >= p.min && number <= p.max) return number;
    int64_t usable = !whole                                 ? p.fallback  // not a number
                     : ec == std::errc::result_out_of_range ? (text[0] == '-' ? p.min : p.max)
                                                            : std::clamp(number, p.min, p.max);
    Log::Error("Global", std::string("the profile's \"") + p.key + "\" holds \"" +
                             text.substr(0, 40) + "\", outside " + std::to_string(p.min) + " to " +
                             std::to_string(p.max) + "; it now holds " + std::to_string(usable));
    fixed = true;
    return usable;
}

/// The stored number within its range; one out of it is logged, and stored as brought in
/// so the profile holds a usable value from then on.
int64_t Read(const NumberProperty& p) {
    bool fixed = false;
    int64_t usable = Usable(p, SecuredPrefs::GetStored(p.key), fixed);
    if (fixed) SecuredPrefs::SetLong(p.key, usable);
    return usable;
}
int ReadInt(const NumberProperty& p) { return int(Read(p)); }
void Write(const NumberProperty& p, int64_t v, IProfileListener* listener) {
    int64_t before = p.ledgerItem && Profile::walletChanged() ? Read(p) : 0;
    SecuredPrefs::SetLong(p.key, std::clamp(v, p.min, p.max));
    if (p.ledgerItem && Profile::walletChanged()) {
        int64_t delta = std::clamp(v, p.min, p.max) - before;
        if (delta != 0) Profile::walletChanged()(p.ledgerItem, delta);
    }
    if (listener && p.refresh) p.refresh(*listener);
}
std::string Read(const TextProperty& p, const std::string& fallback = {}) {
    return SecuredPrefs::GetString(p.key, fallback);
}
void Write(const TextProperty& p, const std::string& v, IProfileListener* listener) {
    SecuredPrefs::SetString(p.key, v);
    if (listener && p.refresh) p.refresh(*listener);
}
}  // namespace

Profile::WalletChanged& Profile::walletChanged() {
    return Session::Part<Listeners>().walletChanged;
}
void Profile::SetListener(IProfileListener* listener) {
    Session::Part<Listeners>().listener = listener;
}
IProfileListener* Profile::listener() { return Session::Part<Listeners>().listener; }

int64_t Profile::score() { return Read(property::score); }
void Profile::setScore(int64_t v) { Write(property::score, v, listener()); }
std::string Profile::socialUserID() { return Read(property::socialUserID); }
void Profile::setSocialUserID(const std::string& v) {
    Write(property::socialUserID, v, listener());
}
int Profile::isTempAcc() { return ReadInt(property::isTempAcc); }
void Profile::setIsTempAcc(int v) { Write(property::isTempAcc, v, listener()); }
std::string Profile::username() { return Read(property::username); }
void Profile::setUsername(const std::string& v) { Write(property::username, v, listener()); }
int Profile::career_level_real_en() { return ReadInt(property::careerEN); }
void Profile::setCareer_level_real_en(int v) { Write(property::careerEN, v, listener()); }
int Profile::career_level_real_tr() { return ReadInt(property::careerTR); }
void Profile::setCareer_level_real_tr(int v) { Write(property::careerTR, v, listener()); }
int Profile::sound_enabled() { return ReadInt(property::sound); }
void Profile::setSound_enabled(int v) { Write(property::sound, v, listener()); }
int Profile::music_enabled() { return ReadInt(property::music); }
void Profile::setMusic_enabled(int v) { Write(property::music, v, listener()); }
int Profile::text_size() { return ReadInt(property::textSize); }
void Profile::setText_size(int v) { Write(property::textSize, v, listener()); }
int Profile::high_contrast() { return ReadInt(property::highContrast); }
void Profile::setHigh_contrast(int v) { Write(property::highContrast, v, listener()); }
int Profile::reduced_motion() { return ReadInt(property::reducedMotion); }
void Profile::setReduced_motion(int v) { Write(property::reducedMotion, v, listener()); }
int Profile::spin_remaining() { return ReadInt(property::spin); }
void Profile::setSpin_remaining(int v) { Write(property::spin, v, listener()); }
int Profile::is_tut_game_finished() { return ReadInt(property::tutGame); }
void Profile::setIs_tut_game_finished(int v) { Write(property::tutGame, v, listener()); }
int Profile::rate_us_clicked() { return ReadInt(property::rateUsClick); }
void Profile::setRate_us_clicked(int v) { Write(property::rateUsClick, v, listener()); }
int Profile::rate_us_requests() { return ReadInt(property::rateUsRequests); }
void Profile::setRate_us_requests(int v) { Write(property::rateUsRequests, v, listener()); }
int Profile::rate_us_next_at() { return ReadInt(property::rateUsNextAt); }
void Profile::setRate_us_next_at(int v) { Write(property::rateUsNextAt, v, listener()); }
int Profile::rate_us_last_day() { return ReadInt(property::rateUsLastDay); }
void Profile::setRate_us_last_day(int v) { Write(property::rateUsLastDay, v, listener()); }
int Profile::diamond() { return ReadInt(property::diamond); }
void Profile::setDiamond(int v) { Write(property::diamond, v, listener()); }
int Profile::pass() { return ReadInt(property::pass); }
void Profile::setPass(int v) { Write(property::pass, v, listener()); }
int Profile::hint() { return ReadInt(property::hint); }
void Profile::setHint(int v) { Write(property::hint, v, listener()); }
bool Profile::Buy(const std::string& kind, int quantity, int64_t cost) {
    const NumberProperty* goods = kind == "hint"   ? &property::hint
                                  : kind == "pass" ? &property::pass
                                                   : nullptr;
    if (!goods || quantity < 1 || cost < 0) return false;
    bool bought = false;
    // The counters are read and written in one transaction of the file: another copy of
    // the game buying at the same moment waits, and neither purchase is lost or doubled.
    SecuredPrefs::Update({property::diamond.key, goods->key},
                         [&](const std::vector<std::optional<std::string>>& now) {
                             bool fixed = false;
                             int64_t diamonds = Usable(property::diamond, now[0], fixed);
                             int64_t stock = Usable(*goods, now[1], fixed);
                             bought = diamonds >= cost;
                             if (!bought) return SecuredPrefs::Values{};
                             stock = std::clamp(stock + quantity, goods->min, goods->max);
                             return SecuredPrefs::Values{
                                 {property::diamond.key, std::to_string(diamonds - cost)},
                                 {goods->key, std::to_string(stock)}};
                         });
    if (bought && listener())
        for (const NumberProperty* changed : {&property::diamond, goods})
            changed->refresh(*listener());
    return bought;
}

// ---- the wheel's rewards in waiting ----

namespace {
constexpr const char* wheelRewardsKey =
    "wheelRewards";                    // "type:amount" of each spin not paid yet, ";" apart
constexpr int kWheelAmountMax = 1000;  // far beyond any sector

const NumberProperty* StockOf(const std::string& type) {
    if (type == "diamond") return &property::diamond;
    if (type == "pass") return &property::pass;
    if (type == "hint") return &property::hint;
    if (type == "spin_remaining") return &property::spin;
    return nullptr;
}

std::string Encoded(const Profile::WheelItem& item) {
    return item.type + ":" + std::to_string(item.amount);
}

/// The rewards in waiting as stored; a forged entry (no stock of that name, an amount
/// outside 1 to 1000) is logged and left out.
std::vector<Profile::WheelItem> Decoded(const std::optional<std::string>& stored) {
    std::vector<Profile::WheelItem> items;
    std::istringstream list(stored.value_or(""));
    for (std::string entry; std::getline(list, entry, ';');) {
        size_t colon = entry.find(':');
        Profile::WheelItem item;
        if (colon != std::string::npos) {
            item.type = entry.substr(0, colon);
            auto [end, ec] =
                std::from_chars(entry.data() + colon + 1, entry.data() + entry.size(), item.amount);
            if (ec != std::errc{} || end != entry.data() + entry.size()) item.amount = 0;
        }
        if (StockOf(item.type) && item.amount >= 1 && item.amount <= kWheelAmountMax)
            items.push_back(item);
        else
            Log::Error("Global", "a wheel reward in waiting \"" + entry.substr(0, 40) +
                                     "\" is not one; it is dropped");
    }
    return items;
}

std::string Joined(const std::vector<Profile::WheelItem>& items) {
    std::string out;
    for (const Profile::WheelItem& item : items) out += (out.empty() ? "" : ";") + Encoded(item);
    return out;
}

/// Adds `items` to their stocks, each within its range.
void AddTo(std::map<const NumberProperty*, int64_t>& stocks,
           const std::vector<Profile::WheelItem>& items) {
    for (const Profile::WheelItem& item : items) {
        const NumberProperty* p = StockOf(item.type);
        stocks[p] = std::clamp(stocks[p] + item.amount, p->min, p->max);
    }
}

const std::vector<const NumberProperty*>& Stocks() {
    static const std::vector<const NumberProperty*> all{&property::diamond, &property::pass,
                                                        &property::hint, &property::spin};
    return all;
}

/// One transaction over the rewards in waiting and every stock: `change` edits the list
/// and the stocks as read; what it leaves is written.
void ChangeWheelRewards(
    const std::function<void(std::vector<Profile::WheelItem>&,
                             std::map<const NumberProperty*, int64_t>&)>& change) {
    std::vector<std::string> keys{wheelRewardsKey};
    for (const NumberProperty* p : Stocks()) keys.push_back(p->key);
    SecuredPrefs::Update(keys, [&](const std::vector<std::optional<std::string>>& now) {
        std::vector<Profile::WheelItem> waiting = Decoded(now[0]);
        std::map<const NumberProperty*, int64_t> stocks, before;
        for (size_t i = 0; i < Stocks().size(); ++i) {
            bool fixed = false;
            stocks[Stocks()[i]] = Usable(*Stocks()[i], now[i + 1], fixed);
        }
        before = stocks;
        std::string listBefore = Joined(waiting);
        change(waiting, stocks);
        SecuredPrefs::Values rows;
        if (Joined(waiting) != listBefore || now[0].value_or("") != listBefore)
            rows.emplace_back(wheelRewardsKey, Joined(waiting));
        for (const auto& [p, value] : stocks)
            if (value != before[p]) rows.emplace_back(p->key, std::to_string(value));
        return rows;
    });
}

void RefreshStocks(IProfileListener* listener, const std::vector<Profile::WheelItem>& items) {
    if (!listener) return;
    for (const Profile::WheelItem& item : items) StockOf(item.type)->refresh(*listener);
}
}  // namespace

bool Profile::KeepWheelReward(const WheelItem& drawn, int spinsTaken) {
    if (!StockOf(drawn.type) || drawn.amount < 1 || drawn.amount > kWheelAmountMax) return false;
    bool kept = false;
    ChangeWheelRewards(
        [&](std::vector<WheelItem>& waiting, std::map<const NumberProperty*, int64_t>& stocks) {
            if (stocks[&property::spin] < spinsTaken) return;
            stocks[&property::spin] -= spinsTaken;
            waiting.push_back(drawn);
            kept = true;
        });
    if (kept && spinsTaken > 0 && listener()) property::spin.refresh(*listener());
    return kept;
}

bool Profile::GrantWheelReward(const WheelItem& item) {
    bool granted = false;
    ChangeWheelRewards(
        [&](std::vector<WheelItem>& waiting, std::map<const NumberProperty*, int64_t>& stocks) {
            auto it = std::find_if(waiting.begin(), waiting.end(), [&](const WheelItem& w) {
                return w.type == item.type && w.amount == item.amount;
            });
            if (it == waiting.end()) return;  // paid already, at the start of another copy
            AddTo(stocks, {item});
            waiting.erase(it);
            granted = true;
        });
    if (granted) RefreshStocks(listener(), {item});
    return granted;
}

std::vector<Profile::WheelItem> Profile::GrantWaitingWheelRewards() {
    std::vector<WheelItem> granted;
    ChangeWheelRewards(
        [&](std::vector<WheelItem>& waiting, std::map<const NumberProperty*, int64_t>& stocks) {
            AddTo(stocks, waiting);
            granted = waiting;
            waiting.clear();
        });
    RefreshStocks(listener(), granted);
    return granted;
}

void Profile::UpdateWithDiamonds(
    const std::vector<std::string>& keys,
    const std::function<int64_t(const std::vector<std::optional<std::string>>&, Rows&)>& change) {
    std::vector<std::string> all = keys;
    all.push_back(property::diamond.key);
    int64_t added = 0;
    SecuredPrefs::Update(all, [&](const std::vector<std::optional<std::string>>& now) {
        std::vector<std::optional<std::string>> theirs(now.begin(), now.end() - 1);
        Rows rows;
        added = std::max<int64_t>(0, change(theirs, rows));
        bool fixed = false;
        int64_t diamonds = Usable(property::diamond, now.back(), fixed);
        int64_t after = std::clamp(diamonds + added, property::diamond.min, property::diamond.max);
        added = after - diamonds;
        if (added != 0) rows.emplace_back(property::diamond.key, std::to_string(after));
        return rows;
    });
    if (added == 0) return;
    if (walletChanged()) walletChanged()(property::diamond.ledgerItem, added);
    if (IProfileListener* l = listener()) property::diamond.refresh(*l);
}

std::string Profile::client_language() {
    return Read(property::clientLanguage, DeviceFacts::defaultClientLanguage());
}
void Profile::setClient_language(const std::string& v) {
    RunCounters::Current().languageInEffect = v;  // in effect at once, before the store is written
    Write(property::clientLanguage, v, listener());
}

}  // namespace hh
