#pragma once
// The player profile and the run-time state shared between screens (a static
// class). Profile properties read and write through the secured store on every
// access (no copy is kept). A number is read into its valid range (a career
// counter within 0 and the levels of a career, stocks and the score within 0 and
// a billion; flags 0 or 1), an out-of-range one logged; writes saturate there. The
// table of names, defaults and ranges is in Global.cpp. The shared state lives for
// one run and is set up by the static initialiser at the first use.
#include <array>
#include <cstdint>
#include <functional>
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

    /// Called with each change of a stock the cloud save carries as a ledger (diamonds,
    /// hints, passes, spins): the item's name and how much it changed.
    static inline std::function<void(const std::string& item, int64_t delta)> walletChanged;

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
    // The settings for the eyes: text size in per cent (100 to 150), high contrast, reduced motion.
    static int text_size();
    static void setText_size(int v);
    static int high_contrast();
    static void setHigh_contrast(int v);
    static int reduced_motion();
    static void setReduced_motion(int v);
    static int spin_remaining();
    static void setSpin_remaining(int v);
    static int is_tut_game_finished();
    static void setIs_tut_game_finished(int v);
    static int rate_us_clicked();
    static void setRate_us_clicked(int v);
    // When the next rating request may come (game/app/RatingSchedule): the requests shown,
    // the levels solved before the next, the calendar day (yyyymmdd) of the last.
    static int rate_us_requests();
    static void setRate_us_requests(int v);
    static int rate_us_next_at();
    static void setRate_us_next_at(int v);
    static int rate_us_last_day();
    static void setRate_us_last_day(int v);
    static int diamond();
    static void setDiamond(int v);
    static int pass();
    static void setPass(int v);
    static int hint();
    static void setHint(int v);
    /// A purchase: `cost` diamonds for `quantity` more of `kind` ("hint" or "pass"), both
    /// in one write of the store, so a crash keeps the two changes or neither. False, and
    /// nothing changes, when the diamonds are fewer than the cost or the kind is not sold.
    static bool Buy(const std::string& kind, int quantity, int64_t cost);
    /// A spin of the wheel that stops on `drawn`: `spinsTaken` spins (1 for the spin control)
    /// are taken and the reward is kept waiting in the same write, so a game that closes while
    /// the wheel turns pays it at the next start. False, and nothing changes, when the spins
    /// are fewer or `drawn` is no reward.
    static bool KeepWheelReward(const WheelItem& drawn, int spinsTaken);
    /// The wheel stopped on `item`: its reward is added and no longer waits, in one write.
    /// False when it was not waiting (another copy's start paid it).
    static bool GrantWheelReward(const WheelItem& item);
    /// At start: every reward of a spin the game closed during is added and forgotten in one
    /// write; what was added.
    static std::vector<WheelItem> GrantWaitingWheelRewards();
    static std::string client_language();
    static void setClient_language(const std::string& v);

    /// Who refreshes the counters on screen (the app controller); may be null.
    static void SetListener(IProfileListener* listener) { listener_ = listener; }

    // ---- shared state ----
    static inline const std::vector<std::string> languages{"en", "tr"};
    static inline std::string languageInEffect;  // the language in effect
    static inline const std::vector<std::string> gainCategories{"diamond", "pass", "hint",
                                                                "spin_remaining"};
    // What the static initialiser finds out about the device; the first read of any runs
    // it, so nothing reads them unset. Tests may write through the reference.
    static std::string& defaultClientLanguage();
    static std::string& platform();
    static int& screenWidth();
    static int& screenHeight();
    static bool& isLowMemoryDevice();
    /// The smallest text, in screen pixels, on a low-memory device (drawn at a reduced resolution).
    static constexpr int lowMemoryTextPixels = 11;
    static bool& isTallScreen();
    /// The band a tall phone's status bar and camera take at the top, in canvas units.
    static constexpr float notchInset = 64;
    // The career: chapter ends and sizes, section ends (1-based level numbers), the map's
    // scroll position of each chapter, and the levels whose question is hidden.
    static constexpr std::array<int, 35> careerPathChapters{
        3,   6,   10,  15,  20,  25,   30,   35,   40,   50,   70,  90,
        110, 130, 150, 180, 210, 240,  270,  300,  360,  420,  480, 540,
        600, 680, 760, 840, 920, 1000, 1100, 1200, 1300, 1400, 1500};
    static constexpr std::array<int, 35> careerPathChapterMaxes{
        3,  3,  4,  5,  5,  5,  5,  5,  5,  10, 20, 20, 20,  20,  20,  30,  30, 30,
        30, 30, 60, 60, 60, 60, 60, 80, 80, 80, 80, 80, 100, 100, 100, 100, 100};
    static constexpr std::array<int, 8> careerPathEdges{10, 25, 50, 150, 300, 600, 1000, 1500};
    // The scroll positions start as these values; the map measures them again at every set-up.
    static inline std::array<float, 35> careerPathScrollYPositions{
        0,          0,          0.02541185f, 0.1336728f, 0.1622954f, 0.1891094f, 0.2477739f,
        0.2942063f, 0.32214f,   0.3464004f,  0.4052378f, 0.4156453f, 0.4312795f, 0.4459426f,
        0.4459426f, 0.5455404f, 0.5608367f,  0.575224f,  0.575224f,  0.5921949f, 0.6895944f,
        0.7076528f, 0.7195331f, 0.7362834f,  0.7484202f, 0.824247f,  0.824247f,  0.8391886f,
        0.8541701f, 0.8541701f, 0.9630085f,  0.9630085f, 1,          1,          1};
    static constexpr std::array<int, 40> hiddenLevels{
        25,  50,   90,   130,  150,  180,  210,  240,  270,  300,  330,  360, 390, 420,
        450, 480,  510,  540,  570,  600,  640,  680,  720,  760,  800,  840, 880, 900,
        960, 1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500};

    static inline float passRevealSeconds = 1.5f;  // a pass shows the missed words this long
    static inline float careerPathPopupPlayWait = 0.5f;
    static inline int careerMilestoneReached = 0;
    static inline bool isChapterAchieved = false;
    static inline int totalPassedLevelForAd = 0;
    static inline int totalPassedLevelForSpinWheel = 0;
    static inline int spinWheelOpenPerXGame = 10;
    static inline std::string rcInterstitialCareerLevelRaw;
    static inline std::vector<int> adCareerLevels, adCareerPerLevels;
    static inline std::string rcCrossPromote;
    /// The letter code: number to letter, per language (read by the initialiser).
    static std::map<int, std::string>& encodedEN();
    static std::map<int, std::string>& encodedTR();
    /// The letter with this number in the language's letter code; empty for a
    /// language without one. A number outside the code throws std::out_of_range.
    static std::string EncodedLetter(int letterID, const std::string& langCode);
    static const char* encodedLettersJSON();

    /// The static initialiser: runs once, at the first read of what it finds out (or
    /// when the launch calls it, to have its log lines at start-up).
    static void EnsureInitialized();
    /// Puts the shared state back to its starting values; the next read initialises
    /// again (tests, a new run).
    static void Reset();

private:
    /// What the initialiser finds out, kept apart so only the accessors reach it.
    struct DeviceFacts;
    static DeviceFacts& Stored();  // as it is
    static DeviceFacts& Facts();   // initialised first
    static inline bool initialized_ = false;
    static inline IProfileListener* listener_ = nullptr;
};

}  // namespace hh
