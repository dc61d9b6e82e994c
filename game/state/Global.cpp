#include "game/state/Global.h"

#include <algorithm>

#include "engine/app/Device.h"
#include "engine/core/Screen.h"
#include "game/app/UtilScript.h"
#include "game/puzzle/content/LetterCode.h"
#include "game/state/IProfileListener.h"
#include "game/state/LetterCodeJson.h"
#include "game/state/SecuredPrefs.h"

namespace hh {

const char* Global::encodedLettersJSON() { return kEncodedLettersJSON; }

// ---- profile ----

namespace {
/// A number of the profile: its preference name, what it reads while never written,
/// and the range the game can use. The stored form is only obfuscated (the key ships
/// with the game), so a value outside the range is brought into it when read; a write
/// saturates at the range's ends, so counting on never overflows.
struct NumberProperty {
    const char* key;
    int64_t fallback, min, max;
};
constexpr int64_t kLevels = Global::careerPathChapters.back();  // per language
constexpr int64_t kStockMax = 1'000'000'000;  // far beyond play, far below an overflow of int sums

namespace property {
constexpr NumberProperty score{"tScore", 0, 0, kStockMax};
constexpr NumberProperty isTempAcc{"isTempAcc", 0, 0, 1};
constexpr NumberProperty careerEN{"careerRealEN", 0, 0, kLevels};
constexpr NumberProperty careerTR{"careerRealTR", 0, 0, kLevels};
constexpr NumberProperty sound{"sound", 1, 0, 1};
constexpr NumberProperty music{"music", 1, 0, 1};
constexpr NumberProperty spin{"spin", 1, 0, kStockMax};
constexpr NumberProperty tutGame{"tutGame", 0, 0, 1};
constexpr NumberProperty rateUsClick{"rateUsClick", 0, 0, 1};
constexpr NumberProperty diamond{"diamond", 3500, 0, kStockMax};
constexpr NumberProperty pass{"pass", 3, 0, kStockMax};
constexpr NumberProperty hint{"hint", 5, 0, kStockMax};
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
void Write(const NumberProperty& p, int64_t v) { SecuredPrefs::SetLong(p.key, std::clamp(v, p.min, p.max)); }
}  // namespace

int64_t Global::score() { return Read(property::score); }
void Global::setScore(int64_t v) {
    Write(property::score, v);
    if (listener_) {
        listener_->UpdateScoreboard();
        listener_->UpdateScoreboardText();
    }
}
std::string Global::socialUserID() { return SecuredPrefs::GetString("socialUserID"); }
void Global::setSocialUserID(const std::string& v) { SecuredPrefs::SetString("socialUserID", v); }
int Global::isTempAcc() { return ReadInt(property::isTempAcc); }
void Global::setIsTempAcc(int v) { Write(property::isTempAcc, v); }
std::string Global::username() { return SecuredPrefs::GetString("username"); }
void Global::setUsername(const std::string& v) {
    SecuredPrefs::SetString("username", v);
    if (listener_) listener_->UpdateTextUsername();
}
int Global::career_level_real_en() { return ReadInt(property::careerEN); }
void Global::setCareer_level_real_en(int v) { Write(property::careerEN, v); }
int Global::career_level_real_tr() { return ReadInt(property::careerTR); }
void Global::setCareer_level_real_tr(int v) { Write(property::careerTR, v); }
int Global::sound_enabled() { return ReadInt(property::sound); }
void Global::setSound_enabled(int v) { Write(property::sound, v); }
int Global::music_enabled() { return ReadInt(property::music); }
void Global::setMusic_enabled(int v) { Write(property::music, v); }
int Global::spin_remaining() { return ReadInt(property::spin); }
void Global::setSpin_remaining(int v) {
    Write(property::spin, v);
    if (listener_) listener_->UpdateSpinTexts();
}
int Global::is_tut_game_finished() { return ReadInt(property::tutGame); }
void Global::setIs_tut_game_finished(int v) { Write(property::tutGame, v); }
int Global::rate_us_clicked() { return ReadInt(property::rateUsClick); }
void Global::setRate_us_clicked(int v) { Write(property::rateUsClick, v); }
int Global::diamond() { return ReadInt(property::diamond); }
void Global::setDiamond(int v) {
    Write(property::diamond, v);
    if (listener_) listener_->UpdateDiaTexts();
}
int Global::pass() { return ReadInt(property::pass); }
void Global::setPass(int v) {
    Write(property::pass, v);
    if (listener_) listener_->UpdatePassTexts();
}
int Global::hint() { return ReadInt(property::hint); }
void Global::setHint(int v) {
    Write(property::hint, v);
    if (listener_) listener_->UpdateHintTexts();
}
bool Global::Buy(const std::string& kind, int quantity, int64_t cost) {
    const NumberProperty* goods = kind == "hint" ? &property::hint : kind == "pass" ? &property::pass : nullptr;
    int64_t diamonds = Read(property::diamond);
    if (!goods || quantity < 1 || cost < 0 || diamonds < cost) return false;
    int64_t stock = std::clamp(Read(*goods) + quantity, goods->min, goods->max);
    SecuredPrefs::SetLongs({{property::diamond.key, diamonds - cost}, {goods->key, stock}});
    if (listener_) {
        listener_->UpdateDiaTexts();
        if (goods == &property::hint) listener_->UpdateHintTexts();
        else listener_->UpdatePassTexts();
    }
    return true;
}

std::string Global::client_language() {
    EnsureInitialized();
    return SecuredPrefs::GetString("clientLanguage", defaultClientLanguage);
}
void Global::setClient_language(const std::string& v) {
    tempClientLanguage = v;  // in effect at once, before the store is written
    SecuredPrefs::SetString("clientLanguage", v);
}

// ---- the static initialiser ----

bool Global::IsHiddenLevel(int levelNumber) {
    return std::find(hiddenLevels.begin(), hiddenLevels.end(), levelNumber) != hiddenLevels.end();
}

bool Global::IsChapterEnd(int levelNumber) {
    return std::find(careerPathChapters.begin(), careerPathChapters.end(), levelNumber) != careerPathChapters.end();
}

void Global::EnsureInitialized() {
    if (initialized_) return;
    initialized_ = true;
    // 1. Starting values of the shared state.
    careerPathPopupPlayWait = 0.5f;
    careerMilestoneReached = 0;
    isChapterAchieved = false;
    totalPassedLevelForAd = totalPassedLevelForSpinWheel = 0;
    spinWheelOpenPerXGame = 10;
    rcInterstitialCareerLevelRaw.clear();
    rcCrossPromote.clear();
    adCareerLevels.clear();
    adCareerPerLevels.clear();
    encodedEN.clear();
    encodedTR.clear();
    // 2. The default language from the device's.
    defaultClientLanguage = Device::systemLanguage == "tr" ? languages[1] : languages[0];
    // 3.
    platform = "android";
    // 4. The screen (the settings may stand in for a phone's).
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    // 5, 6. Low-memory devices run smaller and plainer.
    isLowMemoryDevice = UtilScript::IsLowMemoryDevice();
    if (isLowMemoryDevice) {
        int width = int(float(screenWidth) / 1.7f), height = int(float(screenHeight) / 1.7f);
        if (Device::setResolution) Device::setResolution(width, height, true);
        screenWidth = width;
        screenHeight = height;
        UtilScript::Log("UtilScript", "Low Memory Device Detected. New Resolution Setting. Width: " +
                                          std::to_string(width) + ", Height: " + std::to_string(height));
        UtilScript::SetQualityLevel(1);
    } else if (Device::qualityLevel() != 2) {
        UtilScript::SetQualityLevel(2);
    }
    // 7, 8.
    isOverYPhone = UtilScript::isOverYPhone();
    UtilScript::Log("Global", "Width: " + std::to_string(screenWidth) + ", Height: " + std::to_string(screenHeight) +
                                  ", isOverYPhone: " + (isOverYPhone ? "True" : "False") +
                                  ", isLowMemoryDevice: " + (isLowMemoryDevice ? "True" : "False"));
    // 9. The letter code.
    std::string error;
    if (!LetterCode::Fill(kEncodedLettersJSON, encodedEN, encodedTR, error))
        UtilScript::LogError("Global", "the letter code does not read: " + error);
}

void Global::Reset() {
    initialized_ = false;
    tempClientLanguage.clear();
    encodedEN.clear();
    encodedTR.clear();
}

}  // namespace hh
