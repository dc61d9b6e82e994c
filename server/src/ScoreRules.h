#pragma once
// Whether a board may take a score: a score never falls, and it grows no faster than
// levels can be solved since the last one (a pace, plus a burst for what was solved
// offline). An account's first career score is held only to the levels there are.
#include <string>

namespace hhs {

struct ScoreLimits {
    double secondsPerLevel = 4;
    long burst = 20;
    long firstScoreMax = 3000;
};

class ScoreRules {
public:
    enum class Verdict { Accept, Same, Falls, TooFast };
    /// `last` < 0 when the board holds no score of the account; `elapsed` is the seconds since it.
    static Verdict Judge(long last, double elapsedSeconds, long score, const ScoreLimits& limits);
    static const char* Reason(Verdict v);
};

}  // namespace hhs
