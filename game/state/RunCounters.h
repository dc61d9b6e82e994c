#pragma once
// What one run of the game counts and holds while it lasts: the language in effect, the
// levels passed since the last ad and since the last wheel, the milestone reached, and
// the remote settings of the ads and the wheel as read at start. Nothing of it is stored;
// it is a part of the session, so every run starts from these values.
#include <string>
#include <vector>

#include "engine/core/Session.h"

namespace hh {

struct RunCounters {
    std::string languageInEffect;    // the language in effect
    float passRevealSeconds = 1.5f;  // a pass shows the missed words this long
    float careerPathPopupPlayWait = 0.5f;
    int careerMilestoneReached = 0;
    bool isChapterAchieved = false;
    int totalPassedLevelForAd = 0;
    int totalPassedLevelForSpinWheel = 0;
    int spinWheelOpenPerXGame = 10;
    std::string rcInterstitialCareerLevelRaw;
    std::vector<int> adCareerLevels, adCareerPerLevels;
    std::string rcCrossPromote;

    /// The counters of the session in effect.
    static RunCounters& Current() { return Session::Part<RunCounters>(); }
};

}  // namespace hh
