/*
 * Plays the reward wheel inside the running game and compares its turn, its ticks and its payout
 * with figures worked out here from the draw alone. A draw is known beforehand in one of two ways:
 * Random is seeded, drawn from once and seeded again before the tap, or a chosen degree is handed
 * to SetAngle. TurnToTheEnd then runs frames until the gain popup shows. That popup and the
 * recorded sounds outlast a spin, so tests that spin in a loop call CloseGain before the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/economy/SpinWheel.h"
#include "game/feedback/SoundManager.h"
#include "game/navigation/BackManager.h"
#include "game/state/Profile.h"
#include "scene/WheelArtwork.h"
#include "tests/engine/support/RecordingAudio.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {

/// The whole game past the tutorial, on the reward wheel opened from the main menu,
/// with a recorder for the sounds it makes.
class WheelTest : public ::testing::Test {
protected:
    // The recorder is attached before the wheel opens, so a count of its sounds can't miss the
    // first ones.
    WheelTest() {
        game.Tap("Screens/Tutorial/Skip");
        game.scene().SetAudio(&audio);
        game.Tap("Screens/MainMenu/Buttons/Wheel");
    }
    // Members are destroyed in reverse order, `audio` before `game`, so the scene must let go of
    // the recorder here or it would hold a dangling pointer while the game shuts down.
    ~WheelTest() override { game.scene().SetAudio(nullptr); }
    // Looked up by path on each call, so no pointer to the component is kept across a Launch.
    SpinWheel* wheel() const { return game.Find("Screens/Wheel/Wheel")->GetComponent<SpinWheel>(); }
    // Counts recorded voices whose clip has the spin sound's name; other sounds in the recording
    // don't matter. The count runs from the last CloseGain, which empties the list.
    int Ticks() const {
        const std::string& tick = SoundManager::Instance->soundSpin->name;
        return int(std::count_if(audio.voices.begin(), audio.voices.end(),
                                 [&](const RecordingAudio::Voice& v) { return v.clip == tick; }));
    }
    /// Frames of `seconds` each pass until the wheel has stopped and shows its reward (false if it
    /// never does).
    bool TurnToTheEnd(float seconds = 1.0f / 60) {
        RunOptions o;
        o.fixedDelta = seconds;
        o.present = o.presentFirstFrame = false;
        // A cap for a wheel that never stops: at 60 frames a second, 2000 frames are about 33
        // seconds of game time.
        o.frames = 2000;
        // True keeps the run going, so it ends after the first frame in which the popup shows.
        o.afterFrame = [this](long) { return !game.Shown("TopOrder/GainPopup"); };
        Runner::Run(game.game->platform(), game.scene(), o);
        // Both are asked for: a popup that shows while the wheel still turns counts as a failure.
        return game.Shown("TopOrder/GainPopup") && !wheel()->spinning;
    }
    /// What a draw of `r` degrees must give: the wheel ends at 1080 - r degrees, counter-clockwise,
    /// so the sector at r degrees (sector k spans 45k +- 22.5) lies under the pointer, and every
    /// boundary (at 22.5 + 45j) that went under the pointer on the way ticked once.
    static const Profile::WheelItem& SectorAt(int r) {
        // Rounding r / 45 picks the nearest sector centre: 22 gives 0.49 and sector 0, 23 gives
        // 0.51 and sector 1. From 338 on the result is 8, which the remainder folds back onto
        // sector 0, as that sector lies on both sides of 0 degrees.
        return WheelArtwork::Rewards()[size_t(std::lround(r / 45.0)) % 8];
    }
    // Counts the j from 0 up with 22.5 + 45j below the final angle; the + 1 is for j = 0. For r =
    // 22 the quotient is 1035.5 / 45 = 23.01, so 24 ticks; for r = 23 it is 22.99, so 23. A whole
    // r never ends exactly on a boundary, since boundaries lie on half degrees.
    static int BoundariesPassed(int r) { return int(std::floor((1080 - r - 22.5) / 45)) + 1; }
    /// Puts away the gain popup of the last spin, if it shows.
    void CloseGain() {
        // No frames pass after this tap, so the caller starts its spin from the same moment.
        if (game.Shown("TopOrder/GainPopup")) game.Tap("TopOrder/GainPopup/Card/Ok", 0);
        audio.voices.clear();
    }
    // A type other than the first three is read as spins, so a new kind of reward needs its own
    // branch here.
    static int Stock(const std::string& type) {
        return type == "diamond" ? Profile::diamond()
               : type == "pass"  ? Profile::pass()
               : type == "hint"  ? Profile::hint()
                                 : Profile::spin_remaining();
    }

    GameLaunch game;
    RecordingAudio audio;
};

}  // namespace

TEST_F(WheelTest, ASeededSpinTurnsToItsDrawAndGivesTheSectorUnderThePointer) {
    for (uint32_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        // The same pick the wheel will make: first a Range over the resting picks of 8 sectors,
        // then its degree. It holds only while the spin's pick is the first number taken from
        // Random after seeding.
        int drawn = SpinWheel::RestingDraw(Random::Range(0, SpinWheel::RestingPicks(8)), 8);
        Profile::setSpin_remaining(2);
        CloseGain();
        // Seeded again because the draw above used up a number; without this the tap would get the
        // next one.
        Random::InitState(seed);
        game.Tap("Screens/Wheel/Spin", 0);
        ASSERT_TRUE(wheel()->spinning);
        EXPECT_EQ(wheel()->angle, 1080 - drawn) << "three turns less the draw";
        EXPECT_EQ(Profile::spin_remaining(), 1) << "a spin is taken as it starts";
        const Profile::WheelItem& expected = SectorAt(drawn);
        // Read after the spin was taken, so the sum below also holds when the reward is itself a
        // spin.
        int before = Stock(expected.type);
        ASSERT_TRUE(TurnToTheEnd());
        EXPECT_FLOAT_EQ(wheel()->transform().localRotation(), float(1080 - drawn));
        EXPECT_EQ(wheel()->item.type, expected.type);
        EXPECT_EQ(wheel()->item.amount, expected.amount);
        EXPECT_EQ(Stock(expected.type), before + expected.amount);
        EXPECT_EQ(Ticks(), BoundariesPassed(drawn));
        EXPECT_TRUE(game.Shown("TopOrder/GainPopup"))
            << "the gain shows in the frame the reward is granted";
        EXPECT_EQ(game.TextOf("TopOrder/GainPopup/Card/Items/GainItem/Caption"),
                  Language::Get(expected.type));
    }
}

// Walks through every possible pick instead of sampling, for wheels of 8, 6 and 5 sectors. With 5
// sectors of 72 degrees the boundaries lie at whole degrees such as 36, where a draw without a
// margin could stop right between two rewards.
TEST(WheelDraws, EveryDrawRestsThePointerInsideASectorClearOfItsBoundaries) {
    for (int n : {8, 6, 5}) {
        SCOPED_TRACE(n);
        std::set<long> sectors;
        for (int pick = 0; pick < SpinWheel::RestingPicks(n); ++pick) {
            int draw = SpinWheel::RestingDraw(pick, n);
            ASSERT_GE(draw, 0);
            ASSERT_LT(draw, 360);
            double sector = 360.0 / n;
            // Boundaries lie half a sector either side of each centre k * sector.
            double fromCentre = std::remainder(double(draw), sector);
            EXPECT_LE(std::abs(fromCentre), sector / 2 - SpinWheel::clearance) << "draw " << draw;
            // Draws just below 360 round up to n, and the remainder counts them as sector 0.
            sectors.insert(std::lround(draw / sector) % n);
        }
        EXPECT_EQ(sectors.size(), size_t(n)) << "every sector can be won";
    }
}

TEST_F(WheelTest, SpinShowsDimmedWithNoSpinLeftOrWhileTurningAndADimmedTapStillOffersASpin) {
    Profile::setSpin_remaining(0);
    CloseGain();
    Button* spin = game.Find("Screens/Wheel/Spin")->GetComponent<Button>();
    EXPECT_FALSE(spin->interactable) << "no spin left";
    game.Tap("Screens/Wheel/Spin");
    EXPECT_TRUE(game.Shown("TopOrder/NoLeftPopup")) << "the dimmed control still offers a spin";
    game.Tap("TopOrder/NoLeftPopup/Card/Close");
    Profile::setSpin_remaining(1);  // as a watched video grants one
    // The stock is changed behind the button's back, so a frame has to pass before its state is
    // read.
    game.Frames(1);
    EXPECT_TRUE(spin->interactable);
    game.Tap("Screens/Wheel/Spin", 5);
    EXPECT_TRUE(wheel()->spinning);
    EXPECT_FALSE(spin->interactable) << "while it turns";
    game.Tap("Screens/Wheel/Spin", 5);
    EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup")) << "a tap while it turns does nothing";
    ASSERT_TRUE(TurnToTheEnd());
    // This spin isn't seeded and may win a spin, so the button is compared with the stock and not
    // with a fixed state.
    EXPECT_EQ(spin->interactable, Profile::spin_remaining() > 0);
}

TEST_F(WheelTest, EveryDrawNextToABoundaryGivesTheSectorItEndsIn) {
    // Half a degree either side of a boundary, both ends of the draw, and the spin won back from
    // one.
    for (int r : {0, 22, 23, 67, 68, 180, 315, 337, 338, 359}) {
        SCOPED_TRACE(r);
        Profile::setSpin_remaining(1);
        CloseGain();
        // Sets off a turn for a chosen draw, without the button or Random, so the degrees beside a
        // boundary can be hit exactly.
        wheel()->SetAngle(r);
        ASSERT_TRUE(TurnToTheEnd());
        EXPECT_EQ(wheel()->item.type, SectorAt(r).type);
        EXPECT_EQ(wheel()->item.amount, SectorAt(r).amount);
        EXPECT_EQ(Ticks(), BoundariesPassed(r));
    }
    // The stock is set back to 1 in each round, so this figure depends on draw 359 alone: 359 / 45
    // rounds to 8, which wraps to sector 0.
    EXPECT_EQ(Profile::spin_remaining(), 1) << "the last draw won a spin back";
}

// At up to 225 degrees a frame, as many as five boundaries of 45 degrees go by at once, so one
// tick a frame would fall short. The count must match that of a smooth turn.
TEST_F(WheelTest, FramesOfHalfASecondStillTickEveryBoundaryAndGiveTheSameReward) {
    // Every frame of half a second, or one such stall while the wheel turns fastest; a frame
    // still advances the game a third of a second at most: 150 to 225 degrees of the turn here.
    for (bool everyFrame : {true, false})
        for (int r : {22, 23, 200, 338}) {
            SCOPED_TRACE(std::to_string(r) + (everyFrame ? " every frame" : " one stall"));
            CloseGain();
            wheel()->SetAngle(r);
            if (!everyFrame) {
                // A few ordinary frames first, so that the stall falls in the middle of the turn
                // and not on its first frame.
                game.Frames(5);
                RunOptions stall;
                stall.fixedDelta = 0.5f;
                stall.frames = 1;
                stall.present = stall.presentFirstFrame = false;
                Runner::Run(game.game->platform(), game.scene(), stall);
            }
            ASSERT_TRUE(TurnToTheEnd(everyFrame ? 0.5f : 1.0f / 60));
            EXPECT_EQ(Ticks(), BoundariesPassed(r));
            EXPECT_EQ(wheel()->item.type, SectorAt(r).type);
            EXPECT_EQ(wheel()->item.amount, SectorAt(r).amount);
        }
}

TEST_F(WheelTest, AGameClosedWhileTheWheelTurnsPaysTheSpinAtTheNextStartOnce) {
    for (uint32_t seed : {3u, 11u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        const Profile::WheelItem& expected =
            SectorAt(SpinWheel::RestingDraw(Random::Range(0, SpinWheel::RestingPicks(8)), 8));
        Profile::setSpin_remaining(2);
        CloseGain();
        Random::InitState(seed);
        game.Tap("Screens/Wheel/Spin", 120);  // two seconds into the turn
        ASSERT_TRUE(wheel()->spinning);
        // Taken while the wheel turns: the spin is already paid for and the reward not yet added.
        int before = Stock(expected.type);
        game.Launch();  // the game closed and started again
        EXPECT_EQ(Stock(expected.type), before + expected.amount);
        // When the reward is spins, they land in this same count, and the check of the stock above
        // already covers it.
        if (expected.type != "spin_remaining") {
            EXPECT_EQ(Profile::spin_remaining(), 1) << "one spin taken";
        }
        EXPECT_TRUE(game.Shown("TopOrder/GainPopup"));
        EXPECT_EQ(game.TextOf("TopOrder/GainPopup/Card/Items/GainItem/Caption"),
                  Language::Get(expected.amount == 1 ? "one_" + expected.type : expected.type));
        // A second start shows that the first one also cleared the pending reward; otherwise it
        // would be paid again.
        game.Launch();
        EXPECT_EQ(Stock(expected.type), before + expected.amount) << "paid once";
        EXPECT_FALSE(game.Shown("TopOrder/GainPopup"));
        // Each start leaves the game on the main menu, so the wheel is opened again for the next
        // seed.
        game.Tap("Screens/MainMenu/Buttons/Wheel");
    }
}

TEST_F(WheelTest, WithNoSpinsLeftTheOutOfStockPopupOffersOneAndTheWheelStaysStill) {
    Profile::setSpin_remaining(0);
    game.Tap("Screens/Wheel/Spin");
    EXPECT_TRUE(game.Shown("TopOrder/NoLeftPopup"));
    EXPECT_EQ(game.TextOf("TopOrder/NoLeftPopup/Card/Title"), Language::Get("no_left_spin"));
    EXPECT_TRUE(game.Shown("TopOrder/NoLeftPopup/Card/Options/Right"))
        << "the rewarded video, for one spin";
    EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup/Card/Options/Left"));
    EXPECT_FALSE(wheel()->spinning);
    // Exactly zero, as the wheel hasn't been turned since it was opened.
    EXPECT_EQ(wheel()->transform().localRotation(), 0);
    EXPECT_EQ(Profile::spin_remaining(), 0);
}

TEST_F(WheelTest, WhileItTurnsBackAndTheMarketAreHeldBackAndASecondPressTakesNoSpin) {
    Profile::setSpin_remaining(3);
    game.Tap("Screens/Wheel/Spin", 10);
    ASSERT_TRUE(wheel()->isSpinning());
    game.Tap("Screens/Wheel/Spin", 2);
    EXPECT_EQ(Profile::spin_remaining(), 2) << "a press during a spin changes nothing";
    game.Tap("Screens/Wheel/HeadingBar/Back", 2);
    // Half a second of frames, to give a wrongly started screen change time to show.
    game.Tap("Screens/Wheel/HeadingBar/Diamonds", 30);
    EXPECT_TRUE(game.Shown("Screens/Wheel"));
    EXPECT_FALSE(game.Shown("Screens/Market"));
    ASSERT_TRUE(TurnToTheEnd());
    game.Tap("TopOrder/GainPopup/Card/Ok");
    game.Tap("Screens/Wheel/HeadingBar/Back");
    EXPECT_TRUE(game.Shown("Screens/MainMenu")) << "at rest, back leads to the menu again";
    EXPECT_FALSE(game.Shown("Screens/Wheel"));
}

TEST_F(WheelTest, OutOfHintsThePopupsWheelOptionOpensTheWheel) {
    // The fixture has already opened the wheel, so the test leaves it first and reaches the level
    // from the menu.
    game.Tap("Screens/Wheel/HeadingBar/Back");
    ASSERT_TRUE(game.OpenLevel());
    Profile::setHint(0);
    Profile::setDiamond(0);
    game.Tap("Screens/Level/Bottom/Hint");
    ASSERT_TRUE(game.Shown("TopOrder/NoLeftPopup/Card/Options/Center"));
    game.Tap("TopOrder/NoLeftPopup/Card/Options/Center");
    EXPECT_TRUE(game.Shown("Screens/Wheel"));
    EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup"));
    EXPECT_FALSE(wheel()->spinning);
    EXPECT_EQ(wheel()->transform().localRotation(), 0) << "shown at rest";
}

TEST_F(WheelTest, BroughtUpOverTheLevelItsBackButtonClosesItAndTheLevelGoesOn) {
    game.Tap("Screens/Wheel/HeadingBar/Back");
    ASSERT_TRUE(game.OpenLevel());
    // Set on purpose, so the check below proves that showing the wheel clears the flag and not
    // that it was clear already.
    BackManager::Instance->isBackBlocked = true;  // left so by whatever came before
    game.Find("Screens/Wheel")->SetActive(true);  // as the tenth pass brings it up
    EXPECT_FALSE(BackManager::Instance->isBackBlocked) << "shown, the wheel frees the back key";
    game.Frames(2);
    // The wheel lies over the level here, so an unchanged count shows that the tap on the hint
    // button didn't get through.
    int hints = Profile::hint();
    game.Tap("Screens/Level/Bottom/Hint", 2);
    EXPECT_EQ(Profile::hint(), hints) << "the level below takes no touch";
    game.Tap("Screens/Wheel/HeadingBar/Back", 2);
    EXPECT_FALSE(game.Shown("Screens/Wheel"));
    EXPECT_TRUE(game.Shown("Screens/Level"));
    EXPECT_FALSE(game.Shown("Clouds")) << "no screen change";
}

}  // namespace hh::test
