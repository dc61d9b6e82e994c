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

int64_t Global::score() { return SecuredPrefs::GetLong("tScore"); }
void Global::setScore(int64_t v) {
    SecuredPrefs::SetLong("tScore", v);
    if (listener_) {
        listener_->UpdateScoreboard();
        listener_->UpdateScoreboardText();
    }
}
std::string Global::socialUserID() { return SecuredPrefs::GetString("socialUserID"); }
void Global::setSocialUserID(const std::string& v) { SecuredPrefs::SetString("socialUserID", v); }
int Global::isTempAcc() { return SecuredPrefs::GetInt("isTempAcc", 0); }
void Global::setIsTempAcc(int v) { SecuredPrefs::SetInt("isTempAcc", v); }
std::string Global::username() { return SecuredPrefs::GetString("username"); }
void Global::setUsername(const std::string& v) {
    SecuredPrefs::SetString("username", v);
    if (listener_) listener_->UpdateTextUsername();
}
int Global::career_level_real_en() { return SecuredPrefs::GetInt("careerRealEN", 0); }
void Global::setCareer_level_real_en(int v) { SecuredPrefs::SetInt("careerRealEN", v); }
int Global::career_level_real_tr() { return SecuredPrefs::GetInt("careerRealTR", 0); }
void Global::setCareer_level_real_tr(int v) { SecuredPrefs::SetInt("careerRealTR", v); }
int Global::sound_enabled() { return SecuredPrefs::GetInt("sound", 1); }
void Global::setSound_enabled(int v) { SecuredPrefs::SetInt("sound", v); }
int Global::music_enabled() { return SecuredPrefs::GetInt("music", 1); }
void Global::setMusic_enabled(int v) { SecuredPrefs::SetInt("music", v); }
int Global::spin_remaining() { return SecuredPrefs::GetInt("spin", 1); }
void Global::setSpin_remaining(int v) {
    SecuredPrefs::SetInt("spin", v);
    if (listener_) listener_->UpdateSpinTexts();
}
int Global::is_tut_game_finished() { return SecuredPrefs::GetInt("tutGame", 0); }
void Global::setIs_tut_game_finished(int v) { SecuredPrefs::SetInt("tutGame", v); }
int Global::rate_us_clicked() { return SecuredPrefs::GetInt("rateUsClick", 0); }
void Global::setRate_us_clicked(int v) { SecuredPrefs::SetInt("rateUsClick", v); }
int Global::diamond() { return SecuredPrefs::GetInt("diamond", 3500); }
void Global::setDiamond(int v) {
    SecuredPrefs::SetInt("diamond", v);
    if (listener_) listener_->UpdateDiaTexts();
}
int Global::pass() { return SecuredPrefs::GetInt("pass", 3); }
void Global::setPass(int v) {
    SecuredPrefs::SetInt("pass", v);
    if (listener_) listener_->UpdatePassTexts();
}
int Global::hint() { return SecuredPrefs::GetInt("hint", 5); }
void Global::setHint(int v) {
    SecuredPrefs::SetInt("hint", v);
    if (listener_) listener_->UpdateHintTexts();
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
