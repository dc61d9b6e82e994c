#pragma once
// The built-in player: from the main menu it presses play and solves career levels
// with real pointer events, a drag along each word's tiles frame by frame through
// the event system; it takes a hint now and then and a pass now and then when the
// stock allows, and dismisses what the career brings up on the way (the new-section
// announcement; the rating request it counts and answers with Later). The reward wheel, when it is
// offered (the menu's wheel button on the way to play, or the wheel coming up over the level), it
// spins through its spin button for as long as spins are left, counting what each spin gives, and
// leaves by its back button. When a help is due and its stock is out, it buys more in the market
// through the out-of-stock popup and the market's own buttons, if the diamonds allow. A first run's
// tutorial it plays through: it taps on at the reading steps, drags along the tiles under the
// pointing hand, and tries the hint and the pass once each is revealed. At a chapter end it watches
// the map's unlock lead back into the game by itself and checks that the finished chapter and the
// new one show so; a map opened otherwise is left by the current chapter's popup and its play
// button, as a finger would. After the last chapter it checks that every chapter shows finished and
// the marker stands on the summit, and the run ends there as a success. It stops at
// the first error: a word it cannot enter, a level that does not finish, or a log
// line marked as an error (which is also what a throwing frame writes).
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayTally.h"
#include "game/autoplay/AutoPlayerSceneRefs.h"

namespace hh {

class Board;
class TutorialGuide;
class CareerMap;
class SpinWheel;

class AutoPlayer : public Component {
public:
    int levelsToPlay = 0;
    int hintEvery = 9, passEvery = 23;  // levels between helps (0: never)
    float levelTimeout = 180;           // seconds of game time a level may take
    int buyAtOnce = 3;                  // hints or passes bought at a time, as the diamonds allow
    AutoPlayerSceneRefs refs;
    AutoPlayTally tally;  // what happened, for the summary

    ~AutoPlayer() override;
    void Awake() override;
    void Update() override;
    /// One line for the end of the run.
    std::string Summary() const;

private:
    /// Out of hints and of diamonds to buy them: a rewarded video, watched to its end.
    bool TryVideo(Button* help);
    bool VideoStep();

    /// Uses a help whose stock is `stock`, or goes to buy more of `kind`; false when neither can
    /// be.
    bool TryHelp(Button* button, int stock, const char* kind, int& used);
    /// One step through the market while shopping; true when it acted this frame.
    bool ShopStep();
    /// A step inside the market: the tab, the count, then buy.
    void ShopInMarket();
    /// The diamonds at the end must be the ones at the start less what the market took and
    /// more what the wheel gave.
    bool DiamondsAddUp();
    /// The menu's wheel badge must show the spins the profile holds.
    bool SpinsAgree();
    /// On the wheel: spins while spins are left, and counts each spin's reward once it stops.
    bool WheelStep();
    /// A rating request on screen: counted and answered with Later.
    bool RatingStep();

    void Fail(const std::string& why);
    void Finish();
    bool Shown(const Ref<GameObject>& g) const;
    void Tap(Button* button);
    /// The close button of an interstitial on screen, once it shows.
    Button* InterstitialClose() const;
    void Drag(const std::vector<std::string>& tiles);
    void PlayLevel();
    /// On the map: waits for an unlock, or leaves through the current chapter's popup.
    void UseMap();
    /// After an unlock led back: the chapter before the new one is finished, the new one current.
    void CheckUnlock();
    /// After the last chapter's end: every chapter finished, the marker on the summit.
    void CheckSummit();
    void ReportProgress(int counter);
    bool CheckEnteredWord();
    static bool HiveInPlayMoving(const Board& board);
    /// Tiles of the hive in play still pop up (the guidance may open the board before they are in).
    static bool TilesAppearing(const Board& board);
    /// The board the player has in front of them: the tutorial's while it is shown.
    Board* BoardInFront() const;
    /// One move in the tutorial: tap on, try a revealed help, or drag after the hand.
    void PlayTutorial();
    /// The tiles under the hand's path that spell the first word still to be found (its id in
    /// `wordId`); empty while the hand does not point at that word yet.
    std::vector<std::string> TilesUnderTheHand(int& wordId) const;
    /// A first run's tutorial is on screen or still to open: the run goes on until it is played
    /// (so even 0 levels to play play it).
    bool TutorialAhead() const;
    /// Once the tutorial has closed: one line of what was played.
    void ReportTutorial();
    /// One pointer event to send; a drag step names two tiles and a fraction of the way
    /// between them, read when it is sent, so a hive that is still settling is followed.
    struct Step {
        InputEvent event;
        std::string from, to;
        float fraction = 0;
        Ref<GameObject> target;  // a tap lands on its centre as laid out when the finger comes down
    };
    bool Send(const Step& step);
    std::deque<Step> pending_;
    int logListener_ = -1;
    std::string loggedError_;
    int lastCounter_ = -1;
    double levelStartedAt_ = 0;
    int expectedWordId_ = -1, settleFrames_ = 0;
    bool helpTriedThisLevel_ = false;
    bool watching_ = false;  // on the way through a rewarded video for a hint
    std::string shopping_;   // the kind being bought ("hint", "pass"), empty when not shopping
    bool shopDone_ = false;
    int pendingQuantity_ = 0, pendingCost_ = 0;
    bool tutorialSeen_ = false;
    double tutorialStartedAt_ = 0;
    bool unlockSeen_ = false, finishPending_ = false;
    bool wheelPressed_ = false;  // its spin button was pressed, the turn is to come
    bool wheelTurning_ = false;  // a spin of ours is on its way
    bool wheelVisited_ = false;  // the wheel has been shown: the menu leads to play now
};

}  // namespace hh
