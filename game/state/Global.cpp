#include "game/state/Global.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <sstream>

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "game/content/LetterCode.h"
#include "game/state/DeviceAdaptation.h"
#include "game/state/IProfileListener.h"
#include "game/state/LetterCodeJson.h"
#include "game/state/SecuredPrefs.h"

namespace hh {

const char* Global::encodedLettersJSON() { return kEncodedLettersJSON; }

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
constexpr int64_t kLevels = Global::careerPathChapters.back();  // per language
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
    int64_t before = p.ledgerItem && Global::walletChanged ? Read(p) : 0;
    SecuredPrefs::SetLong(p.key, std::clamp(v, p.min, p.max));
    if (p.ledgerItem && Global::walletChanged) {
        int64_t delta = std::clamp(v, p.min, p.max) - before;
        if (delta != 0) Global::walletChanged(p.ledgerItem, delta);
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

int64_t Global::score() { return Read(property::score); }
void Global::setScore(int64_t v) { Write(property::score, v, listener_); }
std::string Global::socialUserID() { return Read(property::socialUserID); }
void Global::setSocialUserID(const std::string& v) { Write(property::socialUserID, v, listener_); }
int Global::isTempAcc() { return ReadInt(property::isTempAcc); }
void Global::setIsTempAcc(int v) { Write(property::isTempAcc, v, listener_); }
std::string Global::username() { return Read(property::username); }
void Global::setUsername(const std::string& v) { Write(property::username, v, listener_); }
int Global::career_level_real_en() { return ReadInt(property::careerEN); }
void Global::setCareer_level_real_en(int v) { Write(property::careerEN, v, listener_); }
int Global::career_level_real_tr() { return ReadInt(property::careerTR); }
void Global::setCareer_level_real_tr(int v) { Write(property::careerTR, v, listener_); }
int Global::sound_enabled() { return ReadInt(property::sound); }
void Global::setSound_enabled(int v) { Write(property::sound, v, listener_); }
int Global::music_enabled() { return ReadInt(property::music); }
void Global::setMusic_enabled(int v) { Write(property::music, v, listener_); }
int Global::text_size() { return ReadInt(property::textSize); }
void Global::setText_size(int v) { Write(property::textSize, v, listener_); }
int Global::high_contrast() { return ReadInt(property::highContrast); }
void Global::setHigh_contrast(int v) { Write(property::highContrast, v, listener_); }
int Global::reduced_motion() { return ReadInt(property::reducedMotion); }
void Global::setReduced_motion(int v) { Write(property::reducedMotion, v, listener_); }
int Global::spin_remaining() { return ReadInt(property::spin); }
void Global::setSpin_remaining(int v) { Write(property::spin, v, listener_); }
int Global::is_tut_game_finished() { return ReadInt(property::tutGame); }
void Global::setIs_tut_game_finished(int v) { Write(property::tutGame, v, listener_); }
int Global::rate_us_clicked() { return ReadInt(property::rateUsClick); }
void Global::setRate_us_clicked(int v) { Write(property::rateUsClick, v, listener_); }
int Global::rate_us_requests() { return ReadInt(property::rateUsRequests); }
void Global::setRate_us_requests(int v) { Write(property::rateUsRequests, v, listener_); }
int Global::rate_us_next_at() { return ReadInt(property::rateUsNextAt); }
void Global::setRate_us_next_at(int v) { Write(property::rateUsNextAt, v, listener_); }
int Global::rate_us_last_day() { return ReadInt(property::rateUsLastDay); }
void Global::setRate_us_last_day(int v) { Write(property::rateUsLastDay, v, listener_); }
int Global::diamond() { return ReadInt(property::diamond); }
void Global::setDiamond(int v) { Write(property::diamond, v, listener_); }
int Global::pass() { return ReadInt(property::pass); }
void Global::setPass(int v) { Write(property::pass, v, listener_); }
int Global::hint() { return ReadInt(property::hint); }
void Global::setHint(int v) { Write(property::hint, v, listener_); }
bool Global::Buy(const std::string& kind, int quantity, int64_t cost) {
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
    if (bought && listener_)
        for (const NumberProperty* changed : {&property::diamond, goods})
            changed->refresh(*listener_);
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

std::string Encoded(const Global::WheelItem& item) {
    return item.type + ":" + std::to_string(item.amount);
}

/// The rewards in waiting as stored; a forged entry (no stock of that name, an amount
/// outside 1 to 1000) is logged and left out.
std::vector<Global::WheelItem> Decoded(const std::optional<std::string>& stored) {
    std::vector<Global::WheelItem> items;
    std::istringstream list(stored.value_or(""));
    for (std::string entry; std::getline(list, entry, ';');) {
        size_t colon = entry.find(':');
        Global::WheelItem item;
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

std::string Joined(const std::vector<Global::WheelItem>& items) {
    std::string out;
    for (const Global::WheelItem& item : items) out += (out.empty() ? "" : ";") + Encoded(item);
    return out;
}

/// Adds `items` to their stocks, each within its range.
void AddTo(std::map<const NumberProperty*, int64_t>& stocks,
           const std::vector<Global::WheelItem>& items) {
    for (const Global::WheelItem& item : items) {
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
    const std::function<void(std::vector<Global::WheelItem>&,
                             std::map<const NumberProperty*, int64_t>&)>& change) {
    std::vector<std::string> keys{wheelRewardsKey};
    for (const NumberProperty* p : Stocks()) keys.push_back(p->key);
    SecuredPrefs::Update(keys, [&](const std::vector<std::optional<std::string>>& now) {
        std::vector<Global::WheelItem> waiting = Decoded(now[0]);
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

void RefreshStocks(IProfileListener* listener, const std::vector<Global::WheelItem>& items) {
    if (!listener) return;
    for (const Global::WheelItem& item : items) StockOf(item.type)->refresh(*listener);
}
}  // namespace

bool Global::KeepWheelReward(const WheelItem& drawn, int spinsTaken) {
    if (!StockOf(drawn.type) || drawn.amount < 1 || drawn.amount > kWheelAmountMax) return false;
    bool kept = false;
    ChangeWheelRewards(
        [&](std::vector<WheelItem>& waiting, std::map<const NumberProperty*, int64_t>& stocks) {
            if (stocks[&property::spin] < spinsTaken) return;
            stocks[&property::spin] -= spinsTaken;
            waiting.push_back(drawn);
            kept = true;
        });
    if (kept && spinsTaken > 0 && listener_) property::spin.refresh(*listener_);
    return kept;
}

bool Global::GrantWheelReward(const WheelItem& item) {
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
    if (granted) RefreshStocks(listener_, {item});
    return granted;
}

std::vector<Global::WheelItem> Global::GrantWaitingWheelRewards() {
    std::vector<WheelItem> granted;
    ChangeWheelRewards(
        [&](std::vector<WheelItem>& waiting, std::map<const NumberProperty*, int64_t>& stocks) {
            AddTo(stocks, waiting);
            granted = waiting;
            waiting.clear();
        });
    RefreshStocks(listener_, granted);
    return granted;
}

std::string Global::client_language() {
    return Read(property::clientLanguage, defaultClientLanguage());
}
void Global::setClient_language(const std::string& v) {
    languageInEffect = v;  // in effect at once, before the store is written
    Write(property::clientLanguage, v, listener_);
}

// ---- the static initialiser ----

namespace {

/// 1. The starting values of the shared state of a run (set by Reset, so a value written
/// before the first read of a device fact is not overwritten by the initialiser).
void SetStartingValues() {
    Global::careerPathPopupPlayWait = 0.5f;
    Global::passRevealSeconds = 1.5f;
    Global::careerMilestoneReached = 0;
    Global::isChapterAchieved = false;
    Global::totalPassedLevelForAd = Global::totalPassedLevelForSpinWheel = 0;
    Global::spinWheelOpenPerXGame = 10;
    Global::rcInterstitialCareerLevelRaw.clear();
    Global::rcCrossPromote.clear();
    Global::adCareerLevels.clear();
    Global::adCareerPerLevels.clear();
}

/// 2 to 8. The device: its language, the screen (the settings may stand in for a phone's),
/// and on a low-memory device a smaller screen and plainer quality.
void AdaptToDevice() {
    Global::defaultClientLanguage() =
        Device::systemLanguage == "tr" ? Global::languages[1] : Global::languages[0];
    Global::platform() = "android";
    Global::screenWidth() = Screen::width();
    Global::screenHeight() = Screen::height();
    Global::isLowMemoryDevice() = DeviceAdaptation::IsLowMemoryDevice();
    if (Global::isLowMemoryDevice()) {
        int width = int(float(Global::screenWidth()) / 1.7f),
            height = int(float(Global::screenHeight()) / 1.7f);
        if (Device::setResolution) Device::setResolution(width, height, true);
        Global::screenWidth() = width;
        Global::screenHeight() = height;
        Log::Info("UtilScript", "Low Memory Device Detected. New Resolution Setting. Width: " +
                                    std::to_string(width) + ", Height: " + std::to_string(height));
        DeviceAdaptation::SetQualityLevel(1);
    } else if (Device::qualityLevel() != 2) {
        DeviceAdaptation::SetQualityLevel(2);
    }
    // The reduced resolution would draw the small texts a few pixels high: none below 11.
    Text::minimumPixelSize = Global::isLowMemoryDevice() ? Global::lowMemoryTextPixels : 1;
    Global::isTallScreen() = DeviceAdaptation::IsTallScreen();
    Log::Info("Global",
              "Width: " + std::to_string(Global::screenWidth()) +
                  ", Height: " + std::to_string(Global::screenHeight()) +
                  ", isOverYPhone: " + (Global::isTallScreen() ? "True" : "False") +
                  ", isLowMemoryDevice: " + (Global::isLowMemoryDevice() ? "True" : "False"));
}

/// 9. The letter code of both languages.
void ReadLetterCode() {
    std::string error;
    if (!LetterCode::Fill(kEncodedLettersJSON, Global::encodedEN(), Global::encodedTR(), error))
        Log::Error("Global", "the letter code does not read: " + error);
}

}  // namespace

struct Global::DeviceFacts {
    std::string defaultClientLanguage = "en";
    std::string platform;
    int screenWidth = 0, screenHeight = 0;
    bool isLowMemoryDevice = false, isTallScreen = false;
    std::map<int, std::string> encodedEN, encodedTR;
};

Global::DeviceFacts& Global::Stored() {
    static DeviceFacts facts;
    return facts;
}

Global::DeviceFacts& Global::Facts() {
    EnsureInitialized();
    return Stored();
}
std::string& Global::defaultClientLanguage() { return Facts().defaultClientLanguage; }
std::string& Global::platform() { return Facts().platform; }
int& Global::screenWidth() { return Facts().screenWidth; }
int& Global::screenHeight() { return Facts().screenHeight; }
bool& Global::isLowMemoryDevice() { return Facts().isLowMemoryDevice; }
bool& Global::isTallScreen() { return Facts().isTallScreen; }
std::map<int, std::string>& Global::encodedEN() { return Facts().encodedEN; }
std::map<int, std::string>& Global::encodedTR() { return Facts().encodedTR; }
std::string Global::EncodedLetter(int letterID, const std::string& langCode) {
    if (langCode == languages[0]) return encodedEN().at(letterID);
    if (langCode == languages[1]) return encodedTR().at(letterID);
    return {};
}

void Global::EnsureInitialized() {
    if (initialized_) return;
    initialized_ = true;  // first: the steps below read the facts they fill in
    Stored() = DeviceFacts{};
    AdaptToDevice();
    ReadLetterCode();
}

void Global::Reset() {
    initialized_ = false;
    Stored() = DeviceFacts{};
    languageInEffect.clear();
    SetStartingValues();
}

}  // namespace hh
