/*
 * Exercises calls scheduled by method name: delays, repeats, cancelling, time scale and the
 * owner's lifetime. The helper component registers its methods under string names and records each
 * call with the scaled time at which it ran. Tests schedule on it, advance frames of 1/60 s and
 * read the record, whose order is the order of execution.
 */
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {
class Caller : public Component {
public:
    std::vector<std::pair<std::string, double>> calls;
    Caller() {
        // Capturing n by value copies only a pointer, which stays valid because it points at a
        // string literal.
        for (const char* n : {"A", "B"})
            RegisterMethod(n, [this, n] { calls.emplace_back(n, Time::time()); });
        RegisterMethod("CancelSelf", [this] {
            calls.emplace_back("CancelSelf", Time::time());
            CancelInvoke("CancelSelf");
        });
        // Schedules itself again with no delay, as a polling method might.
        RegisterMethod("Again", [this] {
            calls.emplace_back("Again", Time::time());
            Invoke("Again", 0);
        });
        // Schedules B with no delay and cancels a pending A that was due in this tick.
        RegisterMethod("ChainAndCancel", [this] {
            calls.emplace_back("ChainAndCancel", Time::time());
            // The new B goes to the next frame even with no delay, while the cancel of A takes
            // effect within the running tick.
            Invoke("B", 0);
            CancelInvoke("A");
        });
    }
};
}  // namespace

class InvokerTest : public SceneTest {
protected:
    InvokerTest() {
        go = scene.Add(GameObject::Create("caller"));
        caller = go->AddComponent<Caller>();
    }
    GameObject* go;
    Caller* caller;
};

TEST_F(InvokerTest, CallsRunByNameAfterTheirDelayInDueOrder) {
    // B is scheduled first but due later, so the result shows ordering by due time and not by
    // insertion.
    caller->Invoke("B", 0.2f);
    caller->Invoke("A", 0.1f);
    Step(5);  // 0.083 s
    EXPECT_TRUE(caller->calls.empty());
    EXPECT_TRUE(caller->IsInvoking("A"));
    Step(10);  // 0.25 s
    ASSERT_EQ(caller->calls.size(), 2u);
    EXPECT_EQ(caller->calls[0].first, "A");
    EXPECT_EQ(caller->calls[1].first, "B");
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(InvokerTest, RepeatingCallsRunUntilCancelled) {
    caller->InvokeRepeating("A", 0.0f, 0.1f);
    Step(31);  // 0.516 s: at 0, .1, .2, .3, .4, .5
    EXPECT_EQ(caller->calls.size(), 6u);
    caller->CancelInvoke("A");
    Step(30);
    EXPECT_EQ(caller->calls.size(), 6u);
}

TEST_F(InvokerTest, CancelFromInsideTheCallStopsTheRepeat) {
    caller->InvokeRepeating("CancelSelf", 0.0f, 0.05f);
    Step(20);
    // 20 frames are 0.33 s, room for seven calls at 0.05 s apart, so a count of one proves the
    // cancel held.
    EXPECT_EQ(caller->calls.size(), 1u);
}

TEST_F(InvokerTest, ACallThatSchedulesItselfWithNoDelayRunsOnceAFrame) {
    caller->Invoke("Again", 0);
    Step();
    // If a call added during the tick ran in that same tick, this method would keep the tick from
    // ending.
    EXPECT_EQ(caller->calls.size(), 1u);
    Step(3);
    EXPECT_EQ(caller->calls.size(), 4u);
    EXPECT_TRUE(caller->IsInvoking("Again"));
}

TEST_F(InvokerTest, ARepeatFasterThanTheFrameCatchesUpInTheTick) {
    caller->InvokeRepeating("A", 0.0f, 0.004f);
    Step(3);  // 0.05 s: at 0, .004, ... .048
    // Counting the call at 0, 0.048 / 0.004 + 1 = 13 calls fall within three frames, several of
    // them in one tick.
    EXPECT_EQ(caller->calls.size(), 13u);
}

TEST_F(InvokerTest, CallsAddedDuringATickWaitForTheNextFrameAndCancelsStillReachTheTick) {
    caller->Invoke("ChainAndCancel", 0);
    caller->Invoke("A", 0);  // due in the same tick, after the chaining call
    Step();
    // The single entry is the chaining call itself.
    ASSERT_EQ(caller->calls.size(), 1u) << "A was cancelled and B was added during the tick";
    Step();
    ASSERT_EQ(caller->calls.size(), 2u);
    EXPECT_EQ(caller->calls[1].first, "B");
}

TEST_F(InvokerTest, CancelAllOnlyTouchesItsOwnComponent) {
    auto* other = scene.Add(GameObject::Create("other"))->AddComponent<Caller>();
    caller->Invoke("A", 0.1f);
    caller->Invoke("B", 0.1f);
    other->Invoke("A", 0.1f);
    // Without a name it cancels both pending calls of this component, but not the A of the other
    // one.
    caller->CancelInvoke();
    Step(10);
    EXPECT_TRUE(caller->calls.empty());
    EXPECT_EQ(other->calls.size(), 1u);
}

TEST_F(InvokerTest, CallsKeepRunningOnInactiveObjectsAndDisabledComponents) {
    caller->Invoke("A", 0.05f);
    caller->Invoke("B", 0.05f);
    caller->setEnabled(false);
    go->SetActive(false);
    Step(5);
    // Pending calls are bound to the component's existence, not to its enabled or active state.
    EXPECT_EQ(caller->calls.size(), 2u);
}

TEST_F(InvokerTest, TimeScaleZeroFreezesCalls) {
    caller->Invoke("A", 0.1f);
    Time::setTimeScale(0);
    Step(60);
    EXPECT_TRUE(caller->calls.empty());
    Time::setTimeScale(1);
    // The 60 frozen frames counted for nothing: the full 0.1 s still has to pass, and 7 frames are
    // 0.117 s.
    Step(7);
    EXPECT_EQ(caller->calls.size(), 1u);
}

TEST_F(InvokerTest, DestroyingTheOwnerEndsItsCalls) {
    caller->InvokeRepeating("A", 0.0f, 0.01f);
    Step();
    size_t before = caller->calls.size();
    EXPECT_GT(before, 0u);
    Destroy(go);
    Step(10);
    EXPECT_EQ(scene.invoker().Count(), 0) << "the owner died, so no call can remain";
}

TEST_F(InvokerTest, UnknownMethodNameIsAClearError) {
    ErrorWatch errors;
    caller->Invoke("Missing", 0.1f);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("Missing"), std::string::npos);
    // A refused name leaves nothing pending.
    EXPECT_FALSE(caller->IsInvoking("Missing"));
}

}  // namespace hh::test
