/*
 * Judges whether a score may follow the standing one and words the refusal; the caller supplies
 * the time between them, as nothing is kept here.
 */
#include "src/ScoreRules.h"

#include <algorithm>
#include <cmath>

namespace hhs {

ScoreRules::Verdict ScoreRules::Judge(long last, double elapsedSeconds, long score,
                                      const ScoreLimits& limits) {
    if (score < 0) return Verdict::Falls;
    if (last < 0) return score <= limits.firstScoreMax ? Verdict::Accept : Verdict::TooFast;
    if (score < last) return Verdict::Falls;
    if (score == last) return Verdict::Same;
    // From 100, after 60 seconds at 4 a level with a burst of 20, 135 passes and 136 is TooFast. A
    // pace of 0 lifts the limit; negative time counts as none.
    double levels = limits.secondsPerLevel <= 0
                        ? INFINITY
                        : std::max(0.0, elapsedSeconds) / limits.secondsPerLevel;
    return double(score - last) <= double(limits.burst) + levels ? Verdict::Accept
                                                                 : Verdict::TooFast;
}

const char* ScoreRules::Reason(Verdict v) {
    switch (v) {
        case Verdict::Falls: return "a score does not fall";
        case Verdict::TooFast: return "the score grew faster than levels can be solved";
        default: return "";
    }
}

}  // namespace hhs
