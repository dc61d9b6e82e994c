/*
 * Turns the counters of an automatic run into one line of text. Summary writes the play figures
 * and appends the market, wheel and rating parts, each of which starts with "; " so that they join
 * up. Nothing here changes the counters; the present diamonds and spins are passed in by the
 * caller.
 */
#include "game/autoplay/AutoPlayTally.h"

#include <cstdio>

namespace hh {

std::string AutoPlayTally::Summary(int diamondsNow, int spinsLeft) const {
    char line[256];
    // snprintf cuts the text at the buffer's size instead of writing past it.
    std::snprintf(line, sizeof line,
                  "%d levels solved (from level %d), %d words entered, %d hints, %d passes, %d "
                  "interstitials closed, "
                  "%d chapter ends on the map, %.0f s of game time%s",
                  levelsSolved, startLevel + 1, wordsEntered, hintsUsed, passesUsed,
                  interstitialsClosed, chapterEnds, gameSeconds,
                  failed ? " - stopped at an error" : "");
    return line + MarketSummary(diamondsNow) + WheelSummary(spinsLeft) + RatingSummary();
}

std::string AutoPlayTally::MarketSummary(int diamondsNow) const {
    // A negative start means the diamonds were never read, so the market part is left out.
    if (diamondsAtStart < 0) return {};
    char line[256];
    std::snprintf(
        line, sizeof line,
        "; bought %d hints and %d passes for %d diamonds; diamonds %d at the start, %d at the end; "
        "%d rewarded videos watched, %d rewards",
        hintsBought, passesBought, diamondsSpent, diamondsAtStart, diamondsNow, videosWatched,
        videoRewards);
    return line;
}

std::string AutoPlayTally::WheelSummary(int spinsLeft) const {
    auto won = [this](const char* type) {
        // find rather than [], which would add missing types and cannot be used in a const method.
        auto it = wheelWon.find(type);
        return it == wheelWon.end() ? 0 : it->second;
    };
    char line[256];
    std::snprintf(
        line, sizeof line,
        "; %d wheel spins gave %d diamonds, %d hints, %d passes and %d spins; %d spins left",
        wheelSpins, won("diamond"), won("hint"), won("pass"), won("spin_remaining"), spinsLeft);
    return line;
}

std::string AutoPlayTally::RatingSummary() const {
    std::string levels;
    // Levels 27 and 57 become " (at level 27, 57)"; with no requests the text stays empty and no
    // bracket is opened.
    for (int level : ratingRequestLevels)
        levels += (levels.empty() ? " (at level " : ", ") + std::to_string(level);
    if (!levels.empty()) levels += ")";
    size_t n = ratingRequestLevels.size();
    return "; " + std::to_string(n) + (n == 1 ? " rating request" : " rating requests") + levels +
           (n == 0   ? ""
            : n == 1 ? ", answered Later"
                     : ", each answered Later");
}

}  // namespace hh
