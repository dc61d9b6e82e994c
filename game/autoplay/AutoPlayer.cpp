/*
 * Plays the game by itself with the pointer events a finger would cause, checks the game's state
 * on the way and keeps its figures in `tally`. Update runs each frame: it sends queued events one
 * per frame, waits out the settle frames, checks the last word, and only then picks a new action
 * from the screen that is up. Tap and Drag just fill the queue, and Send works out where each
 * event lands. Flags for shopping, videos and the wheel carry an errand over many frames. Failed
 * checks end the run through Fail.
 */
#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/career/CareerMap.h"
#include "game/economy/Market.h"
#include "game/economy/SpinWheel.h"
#include "game/localization/NumberFormat.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/LetterHolder.h"
#include "game/state/CareerArithmetic.h"
#include "game/state/ContentGetter.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "game/tutorial/TutorialGuide.h"

namespace hh {

namespace {
// Each pair of tiles gets moves at 0.25, 0.5, 0.75 and 1 of the way. A word of three tiles is one
// press, eight moves and one release: ten events, so ten frames.
constexpr int movesBetweenTiles = 4;

Vec2 CentreOf(GameObject* g) {
    Vec2 c[4];
    g->transform().GetWorldCorners(c);
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre.
    return (c[0] + c[2]) * 0.5f;
}
}  // namespace

AutoPlayer::~AutoPlayer() {
    // The listener captures `this`, so it must not outlive the player.
    if (logListener_ >= 0) Log::RemoveListener(logListener_);
}

void AutoPlayer::Awake() {
    logListener_ =
        Log::AddListener([this](Log::Level level, std::string_view tag, std::string_view message) {
            // Only the first error is kept. The listener just stores it, and Update ends the run
            // at its next call.
            if (level == Log::Level::Error && loggedError_.empty())
                loggedError_ = "#" + std::string(tag) + ": " + std::string(message);
        });
}

bool AutoPlayer::Shown(const Ref<GameObject>& g) const {
    GameObject* o = g.get();
    // A missing object counts as not shown, so optional parts of the scene need no check of their
    // own before this call.
    return o && o->activeInHierarchy();
}

void AutoPlayer::Fail(const std::string& why) {
    // Setting `finished` as well makes Update return at once from now on.
    tally.failed = tally.finished = true;
    tally.failure = why;
    std::fprintf(stderr, "autoplay: error: %s\n", why.c_str());
    Application::Quit();
}

void AutoPlayer::Finish() {
    // Either check reports its own mismatch through Fail, so there is nothing left to do here when
    // one returns false.
    if (!DiamondsAddUp() || !SpinsAgree()) return;
    ReportTutorial();
    tally.finished = true;
    Application::Quit();
}

void AutoPlayer::Tap(Button* button) {
    if (!button) return;
    // Aimed as each event is sent, not now: a popup that opened this frame lays its
    // buttons out only at the end of the frame.
    GameObject* target = button->gameObject();
    // The tile names stay empty, which makes Send keep the target's centre. Press and release are
    // two queue entries and so arrive in different frames.
    pending_.push_back({{InputEvent::Type::PointerDown, 0, {}}, {}, {}, 0, target});
    pending_.push_back({{InputEvent::Type::PointerUp, 0, {}}, {}, {}, 0, target});
}

void AutoPlayer::Drag(const std::vector<std::string>& tiles) {
    using Type = InputEvent::Type;
    // Needs at least one tile. With both ends on the same tile, the fraction does not matter.
    pending_.push_back({{Type::PointerDown, 0, {}}, tiles[0], tiles[0], 0});
    for (size_t i = 1; i < tiles.size(); ++i)
        for (int s = 1; s <= movesBetweenTiles; ++s)
            pending_.push_back(
                {{Type::PointerMove, 0, {}}, tiles[i - 1], tiles[i], float(s) / movesBetweenTiles});
    // The release lands on the last tile, where the last move already ended.
    pending_.push_back({{Type::PointerUp, 0, {}}, tiles.back(), tiles.back(), 0});
}

bool AutoPlayer::Send(const Step& step) {
    InputEvent e = step.event;
    if (GameObject* target = step.target.get()) e.position = CentreOf(target);
    if (!step.from.empty()) {
        // Tiles are looked up by name at the moment of sending, so the drag follows the board as
        // it is now; a tile that has gone ends the run.
        Board* c = BoardInFront();
        auto from = c ? c->live().letters.find(step.from) : decltype(c->live().letters.end()){};
        auto to = c ? c->live().letters.find(step.to) : decltype(c->live().letters.end()){};
        if (!c || from == c->live().letters.end() || to == c->live().letters.end() ||
            !from->second || !to->second) {
            Fail("level " + std::to_string(lastCounter_ + 1) + ": the word's tile " + step.to +
                 " is not on the board");
            return false;
        }
        Vec2 a = from->second->transform().position().xy(),
             b = to->second->transform().position().xy();
        // With `fraction` 0.25, a at x = 0 and b at x = 80, the pointer is at x = 20.
        e.position = a + (b - a) * step.fraction;
    }
    if (Scene* s = scene()) s->PushInput(e);
    return true;
}

void AutoPlayer::ReportProgress(int counter) {
    // The first call has no earlier counter to compare with, so it only sets the starting point
    // and counts nothing as solved.
    if (lastCounter_ >= 0 && counter > lastCounter_) {
        tally.levelsSolved += counter - lastCounter_;
        std::printf("autoplay: level %d solved (section %d) at %.1f s of game time\n", counter,
                    CareerArithmetic::SectionOfLevel(counter), tally.gameSeconds);
        std::fflush(stdout);
    }
    if (lastCounter_ < 0) tally.startLevel = counter;
    lastCounter_ = counter;
    // Each change of the counter restarts the level's timeout and allows help to be tried again.
    levelStartedAt_ = tally.gameSeconds;
    helpTriedThisLevel_ = false;
    // A chapter end first goes through the map and back.
    if (tally.levelsSolved >= levelsToPlay) finishPending_ = true;
}

/// After a drag: the word must have been taken (or the hive completed on its own).
bool AutoPlayer::CheckEnteredWord() {
    Board* c = BoardInFront();
    // With no board the expected word stays set, so Update comes back to this check in the next
    // frame.
    if (!c) return false;
    bool stillThere = std::any_of(c->live().words.begin(), c->live().words.end(),
                                  [this](const WordContent& w) { return w.id == expectedWordId_; });
    // A word that is still listed is a failure only when the board is not waiting; while it waits,
    // the word is counted as entered.
    if (stillThere && !c->live().isWaitingActive) {
        auto it = std::find_if(c->live().words.begin(), c->live().words.end(),
                               [this](const WordContent& w) { return w.id == expectedWordId_; });
        Fail("level " + std::to_string(lastCounter_ + 1) + ": could not enter \"" +
             it->answerDecoded + "\" along " + it->answer);
        return false;
    }
    ++tally.wordsEntered;
    // Clearing the id stops Update from checking and counting the same word again.
    expectedWordId_ = -1;
    return true;
}

bool AutoPlayer::HiveInPlayMoving(const Board& c) {
    if (c.live().hivePatterns.empty()) return false;
    // The last hive in the list is the one looked at; without a hive or an animation it counts as
    // standing still.
    HivePattern* hive = c.live().hivePatterns.back().get();
    Animation* motion = hive ? hive->animationSource.get() : nullptr;
    return motion && motion->isPlaying();
}

void AutoPlayer::PlayLevel() {
    Board* c = refs.careerBoard.get();
    // Looked at before the timeout, so running out of content ends the run normally and not as a
    // failure.
    if (Shown(refs.noPanel)) {
        std::printf("autoplay: the content ends after level %d\n", lastCounter_);
        Finish();
        return;
    }
    // Measured in summed frame time of the game, not by the wall clock.
    if (tally.gameSeconds - levelStartedAt_ > levelTimeout) {
        Fail("level " + std::to_string(lastCounter_ + 1) + " did not finish in " +
             std::to_string(int(levelTimeout)) + " s");
        return;
    }
    // The board must be at rest before help or a drag: not waiting, no letters opened, the hint
    // usable and a word left to enter.
    if (c->live().isWaitingActive || !c->live().openedLetters.empty() || !c->live().isHintUsable ||
        c->live().words.empty())
        return;
    if (HiveInPlayMoving(*c)) return;  // a player waits for the hive to arrive before dragging
    // The counter holds the levels solved, so the level being played is one higher.
    int number = lastCounter_ + 1;
    if (!helpTriedThisLevel_) {
        // Set before trying, so help is tried once per level; ShopStep and VideoStep clear it when
        // they return with what was missing.
        helpTriedThisLevel_ = true;
        // A zero `passEvery` switches passes off and also guards the remainder. Passes go first:
        // with `passEvery` 4 and `hintEvery` 2, level 4 tries a pass and turns to a hint only if
        // TryHelp declines.
        if (passEvery > 0 && number % passEvery == 0 &&
            TryHelp(refs.passButton.get(), Profile::pass(), "pass", tally.passesUsed))
            return;
        if (hintEvery > 0 && number % hintEvery == 0 &&
            TryHelp(refs.hintButton.get(), Profile::hint(), "hint", tally.hintsUsed))
            return;
    }
    const WordContent& word = c->live().words.front();
    // Remembered so that CheckEnteredWord can tell, after the drag, whether this word was taken.
    expectedWordId_ = word.id;
    settleFrames_ = 3;
    Drag(SplitNames(word.answer));
}

void AutoPlayer::Update() {
    if (tally.finished) return;
    tally.gameSeconds += Time::deltaTime();
    if (!loggedError_.empty()) {
        Fail("an error was logged: " + loggedError_);
        return;
    }
    // One event per frame lets the game handle a press, each move and the release separately.
    // Returning here also means that settle frames start counting only when the queue is empty.
    if (!pending_.empty()) {
        Step step = pending_.front();
        pending_.pop_front();
        Send(step);
        return;
    }
    // A value of 3 skips two frames and goes on in the third; a value of 2 skips one.
    if (settleFrames_ > 0 && --settleFrames_ > 0) return;
    if (expectedWordId_ >= 0 && !CheckEnteredWord()) return;
    int counter = CareerArithmetic::Counter();
    if (counter != lastCounter_) ReportProgress(counter);
    // Under the transition progress is still counted, but nothing is tapped.
    if (tally.finished || Shown(refs.transition)) return;
    CareerMap* map = refs.careerMap.get();
    bool onMap = map && map->gameObject()->activeInHierarchy();
    // The unlock is judged after the map has closed, and before the run may finish, so the last
    // chapter end is checked too.
    if (unlockSeen_ && !onMap) CheckUnlock();
    // The run ends only off the map, with no chapter unlock pending and no tutorial still to play.
    if (finishPending_ && !onMap && RunCounters::Current().careerMilestoneReached == 0 &&
        !TutorialAhead())
        Finish();
    if (tally.finished) return;
    // Read once, before this run's first tap, as the base for DiamondsAddUp.
    if (tally.diamondsAtStart < 0) tally.diamondsAtStart = Profile::diamond();
    if (Button* close = InterstitialClose()) {
        ++tally.interstitialsClosed;
        Tap(close);
        settleFrames_ = 2;
        return;
    }
    if (refs.adsOverlay && refs.adsOverlay->Find("Interstitial"))
        return;  // its close button is still to come
    // The order matters: the first step that acts takes the frame. These steps come before the
    // dismissers because they count and answer popups that belong to their own errand.
    if (ShopStep() || VideoStep() || WheelStep() || RatingStep()) return;
    for (const AutoPlayerSceneRefs::Dismisser& d : refs.dismissers)
        if (Shown(d.whenShown)) {
            Tap(d.press.get());
            settleFrames_ = 2;
            return;
        }
    if (Shown(refs.tutorialScreen)) {
        PlayTutorial();
    } else if (onMap) {
        UseMap();
    } else if (Shown(refs.menuScreen)) {
        // The menu is where a tutorial seen earlier gets reported; without one the call does
        // nothing.
        ReportTutorial();
        // The menu offers the wheel while spins are left: once, on the way to play.
        bool spin = !wheelVisited_ && refs.menuWheel && Profile::spin_remaining() > 0;
        // WheelStep marks the wheel as visited once its screen shows, so later visits to the menu
        // go straight to play.
        Tap(spin ? refs.menuWheel.get() : refs.playButton.get());
        settleFrames_ = 2;
    } else if (Shown(refs.levelScreen) && refs.careerBoard) {
        PlayLevel();
    }
}

Button* AutoPlayer::InterstitialClose() const {
    GameObject* overlay = refs.adsOverlay.get();
    GameObject* ad = overlay ? overlay->Find("Interstitial") : nullptr;
    GameObject* close = ad ? ad->Find("Card/Close") : nullptr;
    // Null until the close button is active. Update tells "no ad" from "not closable yet" by
    // looking for the ad itself.
    return close && close->activeInHierarchy() ? close->GetComponent<Button>() : nullptr;
}

// ---- the tutorial ----

bool AutoPlayer::TilesAppearing(const Board& board) {
    // One tile whose animation is playing is enough; empty tiles and tiles without an animation
    // are passed over.
    return std::any_of(board.live().letters.begin(), board.live().letters.end(),
                       [](const auto& tile) {
                           Letter* l = tile.second.get();
                           Animation* a = l ? l->anim.get() : nullptr;
                           return a && a->isPlaying();
                       });
}

Board* AutoPlayer::BoardInFront() const {
    // Send and CheckEnteredWord go through here, so the same drag code serves the tutorial and the
    // career.
    if (Shown(refs.tutorialScreen)) return refs.tutorialBoard.get();
    return refs.careerBoard.get();
}

void AutoPlayer::PlayTutorial() {
    Board* b = refs.tutorialBoard.get();
    TutorialGuide* t = refs.tutorial.get();
    if (!b || !t) return;
    // The start is taken only on the first frame of the tutorial, before the flag is set.
    if (!tutorialSeen_) tutorialStartedAt_ = tally.gameSeconds;
    tutorialSeen_ = true;
    levelStartedAt_ = tally.gameSeconds;  // the career's clock starts after the tutorial
    if (tally.gameSeconds - tutorialStartedAt_ > 2 * levelTimeout) {
        Fail("the tutorial did not finish in " + std::to_string(int(2 * levelTimeout)) +
             " s (step " + std::to_string(t->gameTutStep()) + ")");
        return;
    }
    // A step's button is pressed before anything on the board is tried.
    if (Shown(refs.tutorialStepControl)) {
        ++tally.tutorialSteps;
        Tap(refs.tutorialStepButton.get());
        settleFrames_ = 2;
        return;
    }
    if (b->live().isWaitingActive || !b->live().openedLetters.empty() || !b->live().isHintUsable ||
        b->live().words.empty())
        return;
    // Besides a board at rest, dragging waits for the tiles to appear and for the tutorial to
    // reach step 3.
    if (HiveInPlayMoving(*b) || TilesAppearing(*b) || t->gameTutStep() < 3) return;
    Button* pass = refs.tutorialPassButton.get();
    // The free pass is used once, as soon as its button shows; the hint below follows the same
    // rule.
    if (pass && pass->gameObject()->activeInHierarchy() && tally.tutorialPasses == 0) {
        ++tally.tutorialPasses;
        Tap(pass);
        settleFrames_ = 2;
        return;
    }
    Button* hint = refs.tutorialHintButton.get();
    if (hint && hint->gameObject()->activeInHierarchy() && tally.tutorialHints == 0) {
        ++tally.tutorialHints;
        Tap(hint);
        settleFrames_ = 2;
        return;
    }
    int wordId = -1;
    std::vector<std::string> tiles = TilesUnderTheHand(wordId);
    // No readable path yet: nothing is queued and the next frame looks again.
    if (tiles.empty()) return;
    ++tally.tutorialWords;
    expectedWordId_ = wordId;
    settleFrames_ = 3;
    Drag(tiles);
}

std::vector<std::string> AutoPlayer::TilesUnderTheHand(int& wordId) const {
    Board* b = refs.tutorialBoard.get();
    TutorialGuide* t = refs.tutorial.get();
    auto first = std::find_if(
        b->live().wordHolderLetterHolders.begin(), b->live().wordHolderLetterHolders.end(),
        [](const Ref<LetterHolder>& r) { return r && !r->isFoundedWithoutHint; });
    // The word wanted is that of the first holder not yet found without a hint. Without such a
    // holder, or with the hand at rest, there is nothing to follow.
    if (first == b->live().wordHolderLetterHolders.end() || !t->handMoving()) return {};
    auto word = std::find_if(b->live().words.begin(), b->live().words.end(),
                             [&](const WordContent& w) { return w.id == (*first)->word.id; });
    if (word == b->live().words.end()) return {};
    size_t length = SplitNames(word->answer).size();
    const std::vector<Vec3>& path = t->handPath();
    // The hand must have at least one point for each tile of the word.
    if (path.size() < length) return {};
    // The tile under each point the hand goes to, while the hand points at this word.
    std::vector<std::string> tiles;
    std::string spelled;
    for (size_t i = 0; i < length; ++i) {
        auto under =
            std::find_if(b->live().letters.begin(), b->live().letters.end(), [&](const auto& tile) {
                return tile.second &&
                       Vec3::Distance(tile.second->transform().position(), path[i]) < 1;
            });
        // Every point needs a tile less than 1 unit away, otherwise the path is not used at all.
        if (under == b->live().letters.end()) return {};
        tiles.push_back(under->first);
        spelled += under->second->letter;
    }
    // The tiles must spell the expected word, which rejects a path that belongs to another word.
    if (spelled != word->answerDecoded) return {};
    // Written only on success, so the caller's -1 survives each early return.
    wordId = word->id;
    return tiles;
}

bool AutoPlayer::TutorialAhead() const {
    if (!refs.tutorialScreen) return false;  // a game without the tutorial
    if (Shown(refs.tutorialScreen)) return true;
    // With no tutorial showing, one is expected only when it is not finished and no level is
    // solved in either language.
    return Profile::is_tut_game_finished() == 0 && Profile::career_level_real_en() == 0 &&
           Profile::career_level_real_tr() == 0;
}

void AutoPlayer::ReportTutorial() {
    // Both the menu and Finish call this; the flag keeps the report to one.
    if (!tutorialSeen_ || tally.tutorialFinished) return;
    tally.tutorialFinished = true;
    std::printf(
        "autoplay: tutorial played: %d steps tapped, %d words along the hand, %d free hints, %d "
        "free passes, "
        "finished %s\n",
        tally.tutorialSteps, tally.tutorialWords, tally.tutorialHints, tally.tutorialPasses,
        Profile::is_tut_game_finished() == 1 ? "yes" : "no");
}

void AutoPlayer::UseMap() {
    CareerMap* map = refs.careerMap.get();
    if (map->Unlocking()) {
        // Only noted here. Update calls CheckUnlock once the map has closed.
        unlockSeen_ = true;
        return;
    }
    Button* play = refs.mapPlayButton.get();
    // The play button comes first. Without it the current chapter is tapped, and a negative
    // current level means there is none to tap.
    if (play && play->gameObject()->activeInHierarchy()) {
        Tap(play);
    } else if (ChapterMilestone* current =
                   map->GetCurrentLevel() >= 0
                       ? map->mileStones[size_t(map->GetCurrentLevel())].get()
                       : nullptr) {
        Tap(current->gameObject()->GetComponent<Button>());
    }
    settleFrames_ = 2;
}

void AutoPlayer::CheckUnlock() {
    unlockSeen_ = false;
    CareerMap* map = refs.careerMap.get();
    // A completed career has no next chapter to open, so it is checked by other rules.
    if (map->CareerComplete()) {
        CheckSummit();
        return;
    }
    int k = map->GetCurrentLevel();
    auto stateOf = [map](int i) { return map->mileStones[size_t(i)]->state; };
    // `k` counts from 0: with k = 3, chapter 3 (index 2) must be finished and chapter 4 (index 3)
    // current. Testing k < 1 first keeps the index k - 1 valid, and the pending unlock must have
    // been cleared.
    if (k < 1 || stateOf(k - 1) != ChapterMilestone::State::Finished ||
        stateOf(k) != ChapterMilestone::State::Current ||
        RunCounters::Current().careerMilestoneReached != 0) {
        Fail("level " + std::to_string(lastCounter_) + ": the map did not unlock chapter " +
             std::to_string(k + 1));
        return;
    }
    ++tally.chapterEnds;
    std::printf("autoplay: chapter %d finished on the map, chapter %d opened\n", k, k + 1);
    std::fflush(stdout);
}

void AutoPlayer::CheckSummit() {
    CareerMap* map = refs.careerMap.get();
    bool allFinished = std::all_of(map->mileStones.begin(), map->mileStones.end(),
                                   [](const Ref<ChapterMilestone>& m) {
                                       return m && m->state == ChapterMilestone::State::Finished;
                                   });
    GameObject* mark = map->profileMark.get();
    GameObject* summit = map->summit.get();
    // The marker may be up to 3 units from the summit and still count as having reached it.
    bool onSummit =
        mark && summit &&
        Vec2::Distance(mark->transform().position().xy(), summit->transform().position().xy()) <= 3;
    if (!allFinished || !onSummit || RunCounters::Current().careerMilestoneReached != 0) {
        Fail("level " + std::to_string(lastCounter_) + ": the map did not finish the career (" +
             (allFinished ? "" : "a chapter is not finished, ") +
             (onSummit ? "" : "the marker is not on the summit, ") + "unlock " +
             std::to_string(RunCounters::Current().careerMilestoneReached) + " pending)");
        return;
    }
    ++tally.chapterEnds;
    std::printf("autoplay: chapter %d finished on the map, the marker reached the summit\n",
                int(map->mileStones.size()));
    std::fflush(stdout);
}

// ---- the rating request ----

bool AutoPlayer::RatingStep() {
    if (!Shown(refs.ratePopup)) return false;
    // Stored as the level about to be played, one above the solved counter.
    tally.ratingRequestLevels.push_back(lastCounter_ + 1);
    std::printf("autoplay: a rating request at level %d, answered Later\n", lastCounter_ + 1);
    std::fflush(stdout);
    Tap(refs.rateLater.get());
    // Gives the popup time to go, as a popup still shown at the next look would be counted again.
    settleFrames_ = 2;
    return true;
}

// ---- buying in the market ----

bool AutoPlayer::TryHelp(Button* button, int stock, const char* kind, int& used) {
    if (stock > 0) {
        ++used;
        Tap(button);
        return true;
    }
    const ContentGetter* prices = ContentGetter::Instance;
    // Without loaded content the price is 0, which the next line treats as impossible to buy.
    int price = !prices ? 0 : std::string(kind) == "hint" ? prices->hintPrice : prices->passPrice;
    // When buying is not possible a hint can still come from a video. A pass cannot, so the result
    // is false and the level is played without it.
    if (price <= 0 || Profile::diamond() < price || !refs.noLeftMarket)
        return std::string(kind) == "hint" && TryVideo(button);
    // With none left the button opens the out-of-stock popup, whose market option leads on.
    shopping_ = kind;
    // The tap opens the popup, and ShopStep takes the errand from there over the coming frames.
    shopDone_ = false;
    Tap(button);
    return true;
}

bool AutoPlayer::ShopStep() {
    // An empty kind means no purchase is under way.
    if (shopping_.empty()) return false;
    if (Shown(refs.gainPopup)) {
        (shopping_ == "hint" ? tally.hintsBought : tally.passesBought) += pendingQuantity_;
        // The purchase counts only now, when the gain popup confirms it, not when the buy button
        // was pressed.
        tally.diamondsSpent += pendingCost_;
        // Zeroed so that seeing the same popup again adds nothing.
        pendingQuantity_ = pendingCost_ = 0;
        shopDone_ = true;
        Tap(refs.gainOk.get());
    } else if (Shown(refs.marketScreen) && Shown(refs.noLeftPopup)) {
        // An out-of-stock popup over the market means the purchase was turned down, although the
        // price had been checked beforehand.
        Fail("the market refused " + std::to_string(pendingQuantity_) + " " + shopping_ + " for " +
             std::to_string(pendingCost_) + " diamonds with " + std::to_string(Profile::diamond()) +
             " in the profile");
    } else if (Shown(refs.noLeftPopup)) {
        Tap(refs.noLeftMarket.get());
    } else if (Shown(refs.marketScreen)) {
        // The same screen is passed twice: first to buy, then, with `shopDone_` set, to leave.
        if (shopDone_) Tap(refs.marketBack.get());
        else ShopInMarket();
    } else if (shopDone_ && Shown(refs.levelScreen)) {
        shopping_.clear();
        helpTriedThisLevel_ = false;  // the help it went to buy comes now
        return false;
    } else {
        // Nothing of the errand is showing, so the other steps of Update may act.
        return false;
    }
    settleFrames_ = 2;
    return true;
}

void AutoPlayer::ShopInMarket() {
    Market* market = refs.marketScreen->GetComponent<Market>();
    if (!market || pendingQuantity_ > 0)
        return;  // a purchase on its way: the gain popup comes next
    int tab = shopping_ == "hint" ? 1 : 0;
    // One tap per call: the tab is switched now and the quantity is dealt with on a later call.
    if (market->section != tab) {
        Tap(refs.marketTabs[tab].get());
        return;
    }
    int unit = market->UnitPrice();
    // With 50 diamonds, a unit price of 15 and `buyAtOnce` 5, three are wanted. At least one is
    // always asked for, also when the unit price is 0.
    int wanted = std::clamp(unit > 0 ? Profile::diamond() / unit : 1, 1, buyAtOnce);
    if (market->quantity < wanted) {
        Tap(refs.marketPlus.get());
        return;
    }
    // Kept before the tap: ShopStep needs both figures for the tally or for its failure message,
    // and a quantity above 0 blocks a second purchase.
    pendingQuantity_ = market->quantity;
    pendingCost_ = market->quantity * unit;
    Tap(refs.marketBuy.get());
}

bool AutoPlayer::DiamondsAddUp() {
    // Starting with 100, spending 45 and winning 20 must leave 75. If the start was never read
    // there is nothing to compare.
    int expected = tally.diamondsAtStart - tally.diamondsSpent + tally.wheelWon["diamond"];
    if (tally.diamondsAtStart < 0 || expected == Profile::diamond()) return true;
    Fail("the profile holds " + std::to_string(Profile::diamond()) + " diamonds, not the " +
         std::to_string(expected) + " left of " + std::to_string(tally.diamondsAtStart) +
         " after the market took " + std::to_string(tally.diamondsSpent) + " and the wheel gave " +
         std::to_string(tally.wheelWon["diamond"]));
    return false;
}

// ---- the reward wheel ----

bool AutoPlayer::WheelStep() {
    SpinWheel* w = refs.wheel.get();
    if (!w || !Shown(refs.wheelScreen)) return false;
    wheelVisited_ = true;
    // The turning wheel takes the frame, so nothing else is tapped meanwhile, and the press is
    // known to have worked.
    if (w->spinning) {  // it turns: a player watches
        wheelTurning_ = true;
        wheelPressed_ = false;
        return true;
    }
    if (wheelTurning_) {  // ours has stopped: the gain popup shows what it gave
        wheelTurning_ = false;
        ++tally.wheelSpins;
        tally.wheelWon[w->item.type] += w->item.amount;
        std::printf("autoplay: the wheel gave %d %s\n", w->item.amount, w->item.type.c_str());
        std::fflush(stdout);
        // Returning false lets the dismissers close the gain popup in this same frame.
        return false;
    }
    // The settle frames are over and the wheel still has not turned, so the press had no effect.
    if (wheelPressed_) {
        Fail("the wheel did not turn when its spin button was pressed with " +
             std::to_string(Profile::spin_remaining()) + " spins left");
        return true;
    }
    if (Shown(refs.gainPopup) || Shown(refs.noLeftPopup) || Profile::spin_remaining() <= 0)
        return false;  // put away, then left
    // Set along with the tap and cleared when the wheel is seen turning.
    wheelPressed_ = true;
    Tap(refs.wheelSpin.get());
    settleFrames_ = 2;
    return true;
}

bool AutoPlayer::SpinsAgree() {
    Text* badge = refs.menuSpinBadge.get();
    // Compared as text, so the profile's number is formatted the way the badge is expected to show
    // it. A missing badge passes.
    std::string held = NumberFormat::Grouped(Profile::spin_remaining());
    if (!badge || badge->text() == held) return true;
    Fail("the menu's wheel badge shows " + badge->text() + " spins, the profile holds " + held);
    return false;
}

// ---- rewarded videos ----

bool AutoPlayer::TryVideo(Button* help) {
    // Without the video option or the ads overlay the errand could never end, so it is not
    // started.
    if (!refs.noLeftVideo || !refs.adsOverlay) return false;
    watching_ = true;
    Tap(help);  // with none left it opens the out-of-stock popup and its video option
    return true;
}

bool AutoPlayer::VideoStep() {
    if (!watching_) return false;
    GameObject* video = refs.adsOverlay ? refs.adsOverlay->Find("RewardedVideo") : nullptr;
    if (Shown(refs.gainPopup)) {
        // The gain popup is tested first because it follows the video and must be confirmed before
        // the level goes on.
        ++tally.videoRewards;
        Tap(refs.gainOk.get());
    } else if (video) {
        GameObject* earned = video->Find("Card/Earned");
        // Returning true holds the frame without a tap until the reward is marked as earned.
        if (!earned || !earned->activeInHierarchy()) return true;  // the video plays on
        ++tally.videosWatched;
        // Closed only after the reward is earned, which is also when the video counts as watched.
        if (GameObject* close = video->Find("Card/Close")) Tap(close->GetComponent<Button>());
    } else if (Shown(refs.noLeftPopup)) {
        Tap(refs.noLeftVideo.get());
    } else if (Shown(refs.levelScreen)) {
        // Back on the level with no popup left, the errand is over, and PlayLevel may try the help
        // again with the new stock.
        watching_ = false;
        helpTriedThisLevel_ = false;  // the hint it went for comes now
        return false;
    } else {
        return false;
    }
    settleFrames_ = 2;
    return true;
}

std::string AutoPlayer::Summary() const {
    // Takes the profile's figures at the time of the call, so it belongs at the end of a run.
    return tally.Summary(Profile::diamond(), Profile::spin_remaining());
}

}  // namespace hh
