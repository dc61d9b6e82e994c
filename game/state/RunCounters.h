#pragma once
// What one run of the game counts and holds while it lasts: the language in effect, the
// levels passed since the last ad and since the last wheel, the milestone reached, and
// the remote settings of the ads and the wheel as read at start. Nothing of it is stored.
#include <string>
#include <vector>

namespace hh {

struct RunCounters {
    static inline std::string languageInEffect;    // the language in effect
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

    /// Puts every counter back to its starting value (a new run, tests).
    static void Reset() {
        languageInEffect.clear();
        careerPathPopupPlayWait = 0.5f;
        passRevealSeconds = 1.5f;
        careerMilestoneReached = 0;
        isChapterAchieved = false;
        totalPassedLevelForAd = totalPassedLevelForSpinWheel = 0;
        spinWheelOpenPerXGame = 10;
        rcInterstitialCareerLevelRaw.clear();
        rcCrossPromote.clear();
        adCareerLevels.clear();
        adCareerPerLevels.clear();
    }
};

}  // namespace hh
