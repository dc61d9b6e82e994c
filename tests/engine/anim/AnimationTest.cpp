/*
 * Plays clips on a canvas tile frame by frame and reads the result back from the transform, the
 * image colour and a component that records event times. The fixture adds the scale clip before
 * the alpha clip, and playing without a name picks the scale clip. The curve test at the end needs
 * no scene and evaluates curves directly.
 */
#include "engine/anim/Animation.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {
class EventSink : public Component {
public:
    std::vector<double> hits;
    EventSink() {
        RegisterMethod("Landed", [this] { hits.push_back(Time::time()); });
    }
};
}  // namespace

class AnimationTest : public SceneTest {
protected:
    AnimationTest() {
        go = MakeRect(MakeCanvas(), "tile", {100, 100});
        go->AddComponent<Image>();
        anim = go->AddComponent<Animation>();
        sink = go->AddComponent<EventSink>();
        auto pop = std::make_shared<AnimationClip>();
        pop->name = "pop";
        // Curve and event both end at 0.25 s, so the event sits on the clip's last instant and
        // must still fire as the clip finishes.
        pop->Curve(AnimProperty::Scale, AnimationCurve::EaseOut(0, 0, 0.25f, 1))
            .Event(0.25f, "Landed");
        auto fade = std::make_shared<AnimationClip>();
        fade->name = "fade";
        fade->Curve(AnimProperty::Alpha, AnimationCurve::Linear(0, 1, 0.5f, 0));
        anim->AddClip(pop);
        anim->AddClip(fade);
        Step();
    }
    GameObject* go;
    Animation* anim;
    EventSink* sink;
};

TEST_F(AnimationTest, PlaysTheDefaultClipToItsEndAndFiresItsEventOnce) {
    ASSERT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("pop"));
    // No frame has run since Play, so Play itself must apply the curve's value at time 0.
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0);
    Step(6);  // 0.1 s: ease-out is past the linear value
    float s = go->transform().localScale().x;
    // Linear progress after 0.1 s of 0.25 s would be 0.4, hence this lower bound.
    EXPECT_GT(s, 0.4f);
    EXPECT_LT(s, 1.0f);
    Step(20);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
    EXPECT_EQ(sink->hits.size(), 1u);
}

TEST_F(AnimationTest, PlayByNameAnimatesAlphaAndStopHalts) {
    ASSERT_TRUE(anim->Play("fade"));
    // 15 frames are 0.25 s, half of the 0.5 s fade, so alpha is near 0.5.
    Step(15);
    float a = go->GetComponent<Image>()->color.a;
    EXPECT_NEAR(a, 0.5f, 0.02f);
    anim->Stop();
    Step(15);
    EXPECT_FLOAT_EQ(go->GetComponent<Image>()->color.a, a);
    ErrorWatch errors;
    EXPECT_FALSE(anim->Play("missing"));
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(AnimationTest, ScaledAnimationsFreezeAtTimeScaleZero) {
    anim->Play("fade");
    Time::setTimeScale(0);
    Step(30);
    EXPECT_FLOAT_EQ(go->GetComponent<Image>()->color.a, 1);
    // Frozen is not stopped: the clip still counts as playing.
    EXPECT_TRUE(anim->isPlaying());
}

TEST(AnimationCurveTest, EvaluatesHermiteSegments) {
    AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(lin.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(lin.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(lin.Evaluate(3), 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    AnimationCurve pts = AnimationCurve::Points({{0, 0}, {1, 2}, {2, 0}});
    EXPECT_FLOAT_EQ(pts.Evaluate(1), 2);
    // Halfway between the points (1, 2) and (2, 0).
    EXPECT_FLOAT_EQ(pts.Evaluate(1.5f), 1);
}

}  // namespace hh::test
