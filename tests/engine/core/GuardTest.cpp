/*
 * Throws an int from one chosen entry point of a component and checks that the engine logs it and
 * still finishes each frame. The suite runs the same scene once per phase; the parameter decides
 * which hook, delayed call, routine step or wait condition throws. A probe on a separate object,
 * added last, journals its late updates as proof that the frames completed.
 */
#include "engine/input/PointerHandlers.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {
enum class Phase {
    Awake,
    OnEnable,
    Update,
    DelayedCall,
    Routine,
    WaitCondition,
    PointerDown,
    Trigger
};

/// Throws a value that is not a std::exception from the one phase it is told to.
class Thrower : public Component, public IPointerDownHandler {
public:
    // The phase must be set in the constructor, because Awake and OnEnable can run before
    // AddComponent returns.
    explicit Thrower(Phase p) : phase(p) {
        RegisterMethod("Later", [this] { Throw(Phase::DelayedCall); });
    }
    Phase phase;
    void Throw(Phase p) const {
        // An int has no what(), so a handler for std::exception alone would miss it.
        if (p == phase) throw 7;
    }
    void Awake() override { Throw(Phase::Awake); }
    void OnEnable() override { Throw(Phase::OnEnable); }
    void Start() override {
        Invoke("Later", 0);
        StartCoroutine(Waits());
    }
    void Update() override { Throw(Phase::Update); }
    void OnPointerDown(PointerEventData&) override { Throw(Phase::PointerDown); }
    void OnTriggerEnter2D(Collider2D*) override { Throw(Phase::Trigger); }
    Routine Waits() {
        co_await NextFrame{};
        Throw(Phase::Routine);
        co_await WaitUntil{[this] {
            Throw(Phase::WaitCondition);
            // Staying false keeps the wait pending, so the condition is polled again.
            return false;
        }};
    }
};
}  // namespace

class GuardTest : public SceneTest, public ::testing::WithParamInterface<Phase> {};

TEST_P(GuardTest, WhateverGameCodeThrowsIsLoggedAndTheFrameGoesOn) {
    GameObject* canvas = MakeCanvas();
    GameObject* target = MakeRect(canvas, "thrower", {100, 100});
    target->AddComponent<Image>();
    target->AddComponent<BoxCollider2D>()->size = {100, 100};
    target->AddComponent<Rigidbody2D>();
    GameObject* wall = MakeRect(canvas, "wall", {100, 100});
    // Both rectangles take the default position and size, so their colliders overlap and give the
    // Trigger phase its contact.
    wall->AddComponent<BoxCollider2D>()->size = {100, 100};
    GameObject* after = MakeRect(canvas, "after", {10, 10}, {300, 300});
    // The watch must exist before the thrower is added, or an error from Awake would go
    // unrecorded.
    ErrorWatch errors;
    target->AddComponent<Thrower>(GetParam());
    after->AddComponent<Probe>(&j);
    Step();
    scene.PushInput({InputEvent::Type::PointerDown, 0, {0, 0}});
    Step(3);
    ASSERT_FALSE(errors.messages.empty());
    EXPECT_NE(errors.messages[0].find("threw something that is not a std::exception"),
              std::string::npos)
        << errors.messages[0];
    // Step() and Step(3) make four frames, so four late updates.
    EXPECT_EQ(std::count(j.begin(), j.end(), "after.LateUpdate"), 4)
        << "every frame ran to its end";
}

INSTANTIATE_TEST_SUITE_P(EveryCallIntoGameCode, GuardTest,
                         ::testing::Values(Phase::Awake, Phase::OnEnable, Phase::Update,
                                           Phase::DelayedCall, Phase::Routine, Phase::WaitCondition,
                                           Phase::PointerDown, Phase::Trigger));

}  // namespace hh::test
