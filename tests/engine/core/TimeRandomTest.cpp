/*
 * Checks the frame clock, the seeded random source and the interpolation helpers by calling them
 * directly, with no scene involved. Time and Random keep state between calls, so the clock test
 * resets Time on entry and exit, and the random test seeds before it draws. The damping tests
 * carry position and velocity in locals that each step feeds to the next.
 */
#include "engine/math/Mathf.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

TEST(Time, DeltaIsScaledCappedAndSmoothed) {
    Time::Reset();
    Time::BeginFrame(0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    Time::setTimeScale(0.5f);
    Time::BeginFrame(0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    Time::BeginFrame(5.0f);  // a stall
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime * 0.5f);
    // The smoothed value lies between the earlier scaled step of 0.01 and the capped one, so a
    // stall reaches it only in part.
    EXPECT_GT(Time::smoothDeltaTime(), 0.01f);
    EXPECT_LT(Time::smoothDeltaTime(), Time::deltaTime());
    // The stall adds its capped length, not 5 seconds: 0.02 + 0.02 + maximumDeltaTime.
    EXPECT_NEAR(Time::unscaledTime(), 0.04 + Time::maximumDeltaTime, 1e-6);
    EXPECT_EQ(Time::frameCount(), 3);
    Time::Reset();
}

TEST(RandomSource, SameSeedSameSequenceAndRangesAsEnginesDefine) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[size_t(i)]);

    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6) << "the upper bound of the integer range is excluded";
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        sawLow |= v == 3;
        sawHigh |= v == 5;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range yields its lower bound, although the upper bound is otherwise
    // excluded.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(0.25f, 0.25f), 0.25f);
}

TEST(Mathf, LerpClampsItsFactor) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
}

TEST(Mathf, SmoothDampIsCriticallyDampedAndNeverOvershoots) {
    float x = 0, v = 0;
    float last = 0;
    for (int i = 0; i < 120; ++i) {
        // v is updated by the call and must survive between steps.
        x = Mathf::SmoothDamp(x, 100, v, 0.13f, 1.0f / 60);
        ASSERT_LE(x, 100.0f);
        ASSERT_GE(x, last);
        last = x;
    }
    EXPECT_NEAR(x, 100, 0.01);
    // After one smoothing time it is most of the way there, as the engines' curve is.
    float y = 0, vy = 0;
    // Eight steps of 1/60 s are 0.133 s, just past the 0.13 s smoothing time.
    for (int i = 0; i < 8; ++i) y = Mathf::SmoothDamp(y, 100, vy, 0.13f, 1.0f / 60);
    EXPECT_GT(y, 60);
    EXPECT_LT(y, 85);
    Vec3 p{}, pv{};
    for (int i = 0; i < 120; ++i) p = Mathf::SmoothDamp(p, Vec3{30, -40, 0}, pv, 0.13f, 1.0f / 60);
    EXPECT_NEAR(Vec3::Distance(p, {30, -40, 0}), 0, 0.01);
}

}  // namespace hh::test
