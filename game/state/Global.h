#pragma once
// The player profile and the run-time state shared between screens (a static
// class). Profile properties read and write through the secured store on every
// access (no copy is kept); the shared state lives for one run and is set up by
// the static initialiser at the first use.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hh {

class IProfileListener;

class Global {
public:
    /// The reward of one wheel sector.
    struct WheelItem {
        std::string type;  // one of gainCategories
        int amount = 0;
    };

    // ---- profile (through the secured store) ----
    static int64_t score();
    static void setScore(int64_t v);
    static std::string socialUserID();
    static void setSocialUserID(const std::string& v);
    static int isTempAcc();
    static void setIsTempAcc(int v);
    static std::string username();
    static void setUsername(const std::string& v);
    static int career_level_real_en();
    static void setCareer_level_real_en(int v);
    static int career_level_real_tr();
    static void setCareer_level_real_tr(int v);
    static int sound_enabled();
    static void setSound_enabled(int v);
    static int music_enabled();
    static void setMusic_enabled(int v);
    static int spin_remaining();
    static void setSpin_remaining(int v);
    static int is_tut_game_finished();
    static void setIs_tut_game_finished(int v);
    static int rate_us_clicked();
    static void setRate_us_clicked(int v);
    static int diamond();
    static void setDiamond(int v);
    static int pass();
    static void setPass(int v);
    static int hint();
    static void setHint(int v);
    static std::string client_language();
    static void setClient_language(const std::string& v);

    /// Who refreshes the counters on screen (the app controller); may be null.
    static void SetListener(IProfileListener* listener) { listener_ = listener; }

    // ---- shared state ----
    static inline const std::vector<std::string> languages{"en", "tr"};
    static inline std::string defaultClientLanguage = "en";
    static inline std::string tempClientLanguage;  // the language in effect
    static inline const std::vector<std::string> gainCategories{"diamond", "pass", "hint", "spin_remaining"};
    static inline std::string platform;
    static inline int screenWidth = 0, screenHeight = 0;
    static inline bool isLowMemoryDevice = false;
    static inline bool isOverYPhone = false;
    static inline float careerPathPopupPlayWait = 0.5f;
    static inline int careerMilestoneReached = 0;
    static inline bool isChapterAchieved = false;
    static inline int totalPassedLevelForAd = 0;
    static inline int totalPassedLevelForSpinWheel = 0;
    static inline int spinWheelOpenPerXGame = 10;
    static inline std::string rcInterstitialCareerLevelRaw;
    static inline std::vector<int> adCareerLevels, adCareerPerLevels;
    static inline std::string rcCrossPromote;
    /// The letter code: number to letter, per language.
    static inline std::map<int, std::string> encodedEN, encodedTR;
    static const char* encodedLettersJSON();

    /// The static initialiser: runs once, at the first use.
    static void EnsureInitialized();
    /// Forgets the shared state so the next use initialises again (tests, a new run).
    static void Reset();

private:
    static inline bool initialized_ = false;
    static inline IProfileListener* listener_ = nullptr;
};

}  // namespace hh
