#pragma once
// What the built-in player met and did in a run, for its summary line and the tests.
#include <map>
#include <string>
#include <vector>

namespace hh {

struct AutoPlayTally {
    bool finished = false, failed = false;
    std::string failure;
    int levelsSolved = 0, wordsEntered = 0, hintsUsed = 0, passesUsed = 0, startLevel = 0,
        chapterEnds = 0;
    int interstitialsClosed = 0, videosWatched = 0, videoRewards = 0;
    int hintsBought = 0, passesBought = 0, diamondsSpent = 0, diamondsAtStart = -1;
    int tutorialSteps = 0, tutorialWords = 0, tutorialHints = 0, tutorialPasses = 0;
    int wheelSpins = 0;
    std::vector<int> ratingRequestLevels;  // the level each rating request came at
    std::map<std::string, int> wheelWon;   // amounts won, by gain category
    bool tutorialFinished = false;
    double gameSeconds = 0;

    /// One line for the end of the run, with the diamonds and spins the profile holds now.
    std::string Summary(int diamondsNow, int spinsLeft) const;

private:
    /// What was bought, for how much, the diamonds before and after, the videos.
    std::string MarketSummary(int diamondsNow) const;
    /// The spins and what they gave.
    std::string WheelSummary(int spinsLeft) const;
    /// The rating requests met, at which levels, and the answers.
    std::string RatingSummary() const;
};

}  // namespace hh
