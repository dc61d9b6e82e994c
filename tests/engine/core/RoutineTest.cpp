/*
 * Runs coroutines on a scene component and checks when they resume, what ends them and how
 * failures surface. The runner's routines cover frame, scaled time, real time and condition waits,
 * and each appends to a log that the tests compare. Starting a routine runs it at once up to its
 * first wait; after that, Step resumes it. The scene's routine count shows whether finished or
 * stopped routines were really removed.
 */
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {
class Runner : public Component {
public:
    Journal log;
    bool flag = false;
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back("frame " + std::to_string(Time::frameCount()));
            co_await NextFrame{};
        }
        log.push_back("done");
    }
    Routine Seconds(float s) {
        co_await WaitForSeconds{s};
        log.push_back("after seconds at " + std::to_string(Time::frameCount()));
    }
    Routine RealSeconds(float s) {
        co_await WaitForSecondsRealtime{s};
        log.push_back("after real seconds");
    }
    Routine Until() {
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("condition met");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
    // Takes a pointer because the id is known only after StartCoroutine returns; the first wait
    // delays the read until then, and the id must outlive the routine.
    Routine StopsItself(RoutineId* self) {
        co_await NextFrame{};
        StopCoroutine(*self);
        log.push_back("still running after stop");  // runs: the routine ends at its next wait
        co_await NextFrame{};
        log.push_back("never");
    }
};
}  // namespace

class RoutineTest : public SceneTest {
protected:
    RoutineTest() {
        go = scene.Add(GameObject::Create("runner"));
        runner = go->AddComponent<Runner>();
    }
    GameObject* go;
    Runner* runner;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOncePerFrame) {
    runner->StartCoroutine(runner->Frames(3));
    // No Step has run yet, so this entry comes from inside StartCoroutine.
    EXPECT_EQ(runner->log, (Journal{"frame 0"}));
    Step(3);
    EXPECT_EQ(runner->log, (Journal{"frame 0", "frame 1", "frame 2", "done"}));
    EXPECT_EQ(scene.routines().Count(), 0);
}

TEST_F(RoutineTest, WaitsForScaledSecondsAndFreezesAtTimeScaleZero) {
    runner->StartCoroutine(runner->Seconds(0.5f));
    runner->StartCoroutine(runner->RealSeconds(0.5f));
    Time::setTimeScale(0);
    // 40 frames are 0.67 s of real time, enough for the realtime wait, while the scaled wait has
    // not advanced at all.
    Step(40);
    EXPECT_EQ(runner->log, (Journal{"after real seconds"}));
    Time::setTimeScale(1);
    // The scaled wait still needs its whole 0.5 s, which is 30 frames.
    Step(30);
    ASSERT_EQ(runner->log.size(), 2u);
}

TEST_F(RoutineTest, WaitsForACondition) {
    runner->StartCoroutine(runner->Until());
    Step(5);
    EXPECT_TRUE(runner->log.empty());
    runner->flag = true;
    Step();
    EXPECT_EQ(runner->log, (Journal{"condition met"}));
}

TEST_F(RoutineTest, StopOneLeavesTheOthers) {
    RoutineId a = runner->StartCoroutine(runner->Until());
    runner->StartCoroutine(runner->Seconds(0.1f));
    runner->StopCoroutine(a);
    // With the flag set, the stopped routine would log on its next check, so a single entry proves
    // it is gone.
    runner->flag = true;
    Step(10);
    ASSERT_EQ(runner->log.size(), 1u);
    // Searching backwards from position 0 can match only there, which makes this a prefix test.
    EXPECT_EQ(runner->log[0].rfind("after seconds", 0), 0u);
}

TEST_F(RoutineTest, StopAllAndDeactivationEndRoutinesButDisablingDoesNot) {
    runner->StartCoroutine(runner->Frames(100));
    runner->setEnabled(false);
    Step(2);
    // One entry from the start and one from each of two frames make three.
    EXPECT_EQ(runner->log.size(), 3u) << "a disabled component keeps its routines";
    runner->setEnabled(true);
    go->SetActive(false);
    // Deactivation removes the routine at once, without waiting for a frame.
    EXPECT_EQ(scene.routines().Count(), 0);
    go->SetActive(true);
    runner->StartCoroutine(runner->Frames(100));
    runner->StopAllCoroutines();
    EXPECT_EQ(scene.routines().Count(), 0);
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
    RoutineId id;
    id = runner->StartCoroutine(runner->StopsItself(&id));
    Step(3);
    EXPECT_EQ(runner->log, (Journal{"still running after stop"}));
    EXPECT_EQ(scene.routines().Count(), 0);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    ErrorWatch errors;
    runner->StartCoroutine(runner->Throws());
    // The first frame resumes the routine into its throw; the second would show a repeated error
    // if it were still scheduled.
    Step(2);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("routine broke"), std::string::npos);
    EXPECT_EQ(scene.routines().Count(), 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    go->SetActive(false);
    ErrorWatch errors;
    // Refusal gives a null id and one logged error.
    EXPECT_TRUE(runner->StartCoroutine(runner->Frames(1)).IsNull());
    EXPECT_EQ(errors.messages.size(), 1u);
}

}  // namespace hh::test
