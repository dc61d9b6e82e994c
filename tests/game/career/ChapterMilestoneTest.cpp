/*
 * Drives one career map milestone through its states and checks what the player would see. The
 * fixture wires a milestone by hand, and ExpectLook compares picture, number and marks with one
 * expected state. The tests keep the true state apart from the look, since a fake look may differ
 * from it and an animated switch changes it only partway through its clip.
 */
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/career/ChapterMilestone.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {

/// One milestone with its picture, number and the three marks, as the map builds it.
class ChapterMilestoneTest : public SceneTest {
protected:
    // The three pictures must differ from each other, or ExpectLook could not tell the states
    // apart: finished and current share the hexagon but not the paint. One frame passes with
    // everything wired before a test calls Set.
    ChapterMilestoneTest() {
        GameObject* canvas = MakeCanvas();
        GameObject* g = MakeRect(canvas, "Milestone", {120, 104});
        image = g->AddComponent<Image>();
        g->AddComponent<Button>();
        milestone = g->AddComponent<ChapterMilestone>();
        milestone->mileStoneImage = image;
        number = MakeRect(g, "Number", {80, 60})->AddComponent<Text>();
        milestone->mileStoneText = number;
        milestone->textObject = number->gameObject();
        milestone->mileStoneSpriteFinished = Sprite::Hexagon().Painted(Color::Hex(0xF2A516));
        milestone->mileStoneSpriteCurrent = Sprite::Hexagon().Painted(Color::Hex(0xFFFBF2));
        milestone->mileStoneSpriteLocked = Sprite::Circle();
        milestone->colorFinished = Color::Hex(0x3A2412);
        milestone->colorLocked = Color::Hex(0x9A5B00);
        milestone->markFinished = MakeRect(g, "Check", {40, 40});
        milestone->markCurrent = MakeRect(g, "Ring", {160, 140});
        milestone->markLocked = MakeRect(g, "Lock", {48, 48});
        Step();
    }
    /// The look on screen: which picture, whether the number shows, which mark.
    void ExpectLook(ChapterMilestone::State look) {
        using S = ChapterMilestone::State;
        // Any look that is neither Locked nor Current is compared with the finished picture, so
        // callers should pass only the three real states.
        const Sprite& sprite = look == S::Locked    ? milestone->mileStoneSpriteLocked
                               : look == S::Current ? milestone->mileStoneSpriteCurrent
                                                    : milestone->mileStoneSpriteFinished;
        EXPECT_EQ(image->sprite, sprite) << ChapterMilestone::NameOf(look);
        EXPECT_EQ(number->gameObject()->activeSelf(), look != S::Locked);
        EXPECT_EQ(milestone->markFinished->activeSelf(), look == S::Finished);
        EXPECT_EQ(milestone->markCurrent->activeSelf(), look == S::Current);
        EXPECT_EQ(milestone->markLocked->activeSelf(), look == S::Locked);
    }
    Image* image;
    Text* number;
    ChapterMilestone* milestone;
};

}  // namespace

TEST_F(ChapterMilestoneTest,
       EachStateHasItsPictureMarkAndNumberColourAndAFakeLookIsUndoneByTheTrueOne) {
    using S = ChapterMilestone::State;
    milestone->Set(S::Current, 7, nullptr);
    EXPECT_EQ(number->text(), "7");
    ExpectLook(S::Current);
    EXPECT_EQ(number->color, milestone->colorLocked) << "the current number takes colorLocked";
    milestone->Set(S::Finished, 7, nullptr);
    ExpectLook(S::Finished);
    EXPECT_EQ(number->color, milestone->colorFinished);
    // Locked comes after Finished on purpose: the number then still has colorFinished, which shows
    // that locking did not write colorLocked.
    milestone->Set(S::Locked, 7, nullptr);
    ExpectLook(S::Locked);
    EXPECT_EQ(number->color, milestone->colorFinished)
        << "a locked milestone leaves the colour as it was";

    milestone->UpdateStateFake(S::Current);
    ExpectLook(S::Current);
    EXPECT_EQ(milestone->state, S::Locked) << "only the look";
    milestone->UpdateState();
    ExpectLook(S::Locked);
    // Null as a fake look changes nothing: the locked look from the line before stays.
    milestone->UpdateStateFake(S::Null);
    ExpectLook(S::Locked);
}

TEST_F(ChapterMilestoneTest,
       TheSwitchChangesTheStateOnlyAtItsClipsPointAndNeverFromTheConstructedTarget) {
    using S = ChapterMilestone::State;
    milestone->Set(S::Locked, 3, nullptr);
    milestone->ChangeState();  // freshly made: the target is Locked
    EXPECT_EQ(milestone->state, S::Locked);
    ExpectLook(S::Locked);

    auto* clip = milestone->gameObject()->AddComponent<Animation>();
    AnimationClip c;
    c.name = "switch";
    // The scale stays at 1 throughout; the curve is there to give the clip its half second, with
    // the switch event halfway at 0.25 s.
    c.Curve(AnimProperty::Scale, AnimationCurve::Linear(0, 1, 0.5f, 1));
    c.Event(0.25f, "ChangeState");
    clip->setClip(std::make_shared<const AnimationClip>(std::move(c)));
    milestone->AnimUnlock();
    Step(10);  // 0.17 s
    EXPECT_EQ(milestone->state, S::Locked) << "not before the switch point";
    // Twenty frames are about 0.33 s, past the event at 0.25 s but before the clip ends.
    Step(10);
    EXPECT_EQ(milestone->state, S::Current);
    ExpectLook(S::Current);
    // The second switch needs the event again, so the clip has to run from its start: 20 more
    // frames pass 0.25 s once more.
    milestone->AnimFinished();
    Step(20);
    EXPECT_EQ(milestone->state, S::Finished);
    ExpectLook(S::Finished);
}

// Set may be called again on the same milestone. If listeners piled up, one tap would be handled
// twice.
TEST_F(ChapterMilestoneTest, SetAgainLeavesExactlyOneClickListener) {
    milestone->Set(ChapterMilestone::State::Current, 1, nullptr);
    milestone->Set(ChapterMilestone::State::Current, 1, nullptr);
    EXPECT_EQ(milestone->gameObject()->GetComponent<Button>()->onClick.Count(), 1);
}

}  // namespace hh::test
