#include "game/state/Global.h"

#include <algorithm>

#include "engine/app/Device.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "game/app/UtilScript.h"
#include "game/puzzle/content/LetterCode.h"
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
constexpr NumberProperty spin{"spin", 1, 0, kStockMax, [](IProfileListener& l) { l.UpdateSpinTexts(); }};
constexpr NumberProperty tutGame{"tutGame", 0, 0, 1};
constexpr NumberProperty rateUsClick{"rateUsClick", 0, 0, 1};
constexpr NumberProperty diamond{"diamond", 3500, 0, kStockMax, [](IProfileListener& l) { l.UpdateDiaTexts(); }};
constexpr NumberProperty pass{"pass", 3, 0, kStockMax, [](IProfileListener& l) { l.UpdatePassTexts(); }};
constexpr NumberProperty hint{"hint", 5, 0, kStockMax, [](IProfileListener& l) { l.UpdateHintTexts(); }};
constexpr TextProperty socialUserID{"socialUserID"};
constexpr TextProperty username{"username", [](IProfileListener& l) { l.UpdateTextUsername(); }};
constexpr TextProperty clientLanguage{"clientLanguage"};
}  // namespace property

/// The stored number within its range; one out of it is logged, and stored as brought in
/// so the profile holds a usable value from then on.
int64_t Read(const NumberProperty& p) {
    int64_t stored = SecuredPrefs::GetLong(p.key, p.fallback);
    if (stored >= p.min && stored <= p.max) return stored;
    int64_t usable = std::clamp(stored, p.min, p.max);
    UtilScript::LogError("Global", std::string("the profile's \"") + p.key + "\" holds " + std::to_string(stored) +
                                       ", outside " + std::to_string(p.min) + " to " + std::to_string(p.max) +
                                       "; it now holds " + std::to_string(usable));
    SecuredPrefs::SetLong(p.key, usable);
    return usable;
}
int ReadInt(const NumberProperty& p) { return int(Read(p)); }
void Write(const NumberProperty& p, int64_t v, IProfileListener* listener) {
    SecuredPrefs::SetLong(p.key, std::clamp(v, p.min, p.max));
    if (listener && p.refresh) p.refresh(*listener);
}
std::string Read(const TextProperty& p, const std::string& fallback = {}) { return SecuredPrefs::GetString(p.key, fallback); }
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
int Global::diamond() { return ReadInt(property::diamond); }
void Global::setDiamond(int v) { Write(property::diamond, v, listener_); }
int Global::pass() { return ReadInt(property::pass); }
void Global::setPass(int v) { Write(property::pass, v, listener_); }
int Global::hint() { return ReadInt(property::hint); }
void Global::setHint(int v) { Write(property::hint, v, listener_); }
bool Global::Buy(const std::string& kind, int quantity, int64_t cost) {
    const NumberProperty* goods = kind == "hint" ? &property::hint : kind == "pass" ? &property::pass : nullptr;
    int64_t diamonds = Read(property::diamond);
    if (!goods || quantity < 1 || cost < 0 || diamonds < cost) return false;
    int64_t stock = std::clamp(Read(*goods) + quantity, goods->min, goods->max);
    SecuredPrefs::SetLongs({{property::diamond.key, diamonds - cost}, {goods->key, stock}});
    if (listener_)
        for (const NumberProperty* changed : {&property::diamond, goods}) changed->refresh(*listener_);
    return true;
}

std::string Global::client_language() {
    return Read(property::clientLanguage, defaultClientLanguage());
}
void Global::setClient_language(const std::string& v) {
    tempClientLanguage = v;  // in effect at once, before the store is written
    Write(property::clientLanguage, v, listener_);
}

// ---- the static initialiser ----

namespace {

/// 1. The starting values of the shared state of a run (set by Reset, so a value written
/// before the first read of a device fact is not overwritten by the initialiser).
void SetStartingValues() {
    Global::careerPathPopupPlayWait = 0.5f;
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
    Global::defaultClientLanguage() = Device::systemLanguage == "tr" ? Global::languages[1] : Global::languages[0];
    Global::platform() = "android";
    Global::screenWidth() = Screen::width();
    Global::screenHeight() = Screen::height();
    Global::isLowMemoryDevice() = UtilScript::IsLowMemoryDevice();
    if (Global::isLowMemoryDevice()) {
        int width = int(float(Global::screenWidth()) / 1.7f), height = int(float(Global::screenHeight()) / 1.7f);
        if (Device::setResolution) Device::setResolution(width, height, true);
        Global::screenWidth() = width;
        Global::screenHeight() = height;
        UtilScript::Log("UtilScript", "Low Memory Device Detected. New Resolution Setting. Width: " +
                                          std::to_string(width) + ", Height: " + std::to_string(height));
        UtilScript::SetQualityLevel(1);
    } else if (Device::qualityLevel() != 2) {
        UtilScript::SetQualityLevel(2);
    }
    // The reduced resolution would draw the small texts a few pixels high: none below 11.
    Text::minimumPixelSize = Global::isLowMemoryDevice() ? Global::lowMemoryTextPixels : 1;
    Global::isOverYPhone() = UtilScript::isOverYPhone();
    UtilScript::Log("Global", "Width: " + std::to_string(Global::screenWidth()) +
                                  ", Height: " + std::to_string(Global::screenHeight()) +
                                  ", isOverYPhone: " + (Global::isOverYPhone() ? "True" : "False") +
                                  ", isLowMemoryDevice: " + (Global::isLowMemoryDevice() ? "True" : "False"));
}

/// 9. The letter code of both languages.
void ReadLetterCode() {
    std::string error;
    if (!LetterCode::Fill(kEncodedLettersJSON, Global::encodedEN(), Global::encodedTR(), error))
        UtilScript::LogError("Global", "the letter code does not read: " + error);
}

}  // namespace

struct Global::DeviceFacts {
    std::string defaultClientLanguage = "en";
    std::string platform;
    int screenWidth = 0, screenHeight = 0;
    bool isLowMemoryDevice = false, isOverYPhone = false;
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
bool& Global::isOverYPhone() { return Facts().isOverYPhone; }
std::map<int, std::string>& Global::encodedEN() { return Facts().encodedEN; }
std::map<int, std::string>& Global::encodedTR() { return Facts().encodedTR; }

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
    tempClientLanguage.clear();
    SetStartingValues();
}

}  // namespace hh
