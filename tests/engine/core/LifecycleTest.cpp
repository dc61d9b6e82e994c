/*
 * Pins down the order in which a frame calls into components and how that order reacts to changes
 * in the tree. Probes and small helper components append a line to one shared journal for each
 * hook, and the tests compare it with the exact expected sequence. Steps drive the frames; between
 * them the tests enable, move, add or destroy objects. Because the comparison is exact, an extra,
 * missing or swapped call fails the test.
 */
#include "engine/app/Application.h"
#include "engine/input/PointerHandlers.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {
/// Journals a press, an Update, a delayed call, a routine step and a LateUpdate each frame.
class Phases : public Probe, public IPointerDownHandler {
public:
    using Probe::Probe;
    void OnPointerDown(PointerEventData&) override { Log("PointerDown"); }
    void Start() override {
        // The base must run as well, or the Start line would be missing from the journal.
        Probe::Start();
        RegisterMethod("Tick", [this] { Log("Invoke"); });
        // The period equals one frame, so the call comes once per frame, beginning in the frame of
        // Start itself.
        InvokeRepeating("Tick", 0, 1.0f / 60.0f);
        StartCoroutine(Loop());
    }
    Routine Loop() {
        for (;;) {
            // Waiting before the first log keeps the routine out of frame 1; its first line
            // appears in frame 2.
            co_await NextFrame{};
            Log("Routine");
        }
    }
};

/// Platform answers that arrive when the runtime polls for them.
class JournalAnswers : public AppServices {
public:
    explicit JournalAnswers(Journal* j) : journal(j) {}
    Journal* journal;
    bool OpenURL(const std::string&, std::function<void()>) override { return false; }
    bool SetClipboard(const std::string&) override { return false; }
    void Poll() override { journal->push_back("platform answers"); }
};

/// Spawns a probe child during its first Update.
class Spawner : public Component {
public:
    explicit Spawner(Journal* j) : journal(j) {}
    Journal* journal;
    bool done = false;
    void Update() override {
        journal->push_back("spawner.Update");
        if (done) return;
        done = true;
        // Awake and OnEnable of the new probe run inside this statement, in the middle of the
        // spawner's Update.
        gameObject()->AddChild("spawned")->AddComponent<Probe>(journal);
    }
};
}  // namespace

using Lifecycle = SceneTest;

TEST_F(Lifecycle, FrameOrderIsInputAnswersStartUpdateDelayedCallRoutineLateUpdate) {
    JournalAnswers answers(&j);
    // The pointer refers to a local object, so it is reset to null before the test returns.
    Application::SetServices(&answers);
    GameObject* p = MakeRect(MakeCanvas(), "p", {100, 100});
    p->AddComponent<Image>();
    p->AddComponent<Phases>(&j);
    Step();
    // The press is only queued here and is delivered at the start of the next Step, ahead of the
    // platform answers.
    scene.PushInput({InputEvent::Type::PointerDown, 0, {0, 0}});
    Step();
    Application::SetServices(nullptr);
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable",  // built
                          "platform answers", "p.Start", "p.Update", "p.Invoke",
                          "p.LateUpdate",  // frame 1
                          "p.PointerDown", "platform answers", "p.Update", "p.Invoke", "p.Routine",
                          "p.LateUpdate"}));  // frame 2
}

TEST_F(Lifecycle, ComponentCreatedDuringAFrameStartsAtTheNextOne) {
    GameObject* go = scene.Add(GameObject::Create("s"));
    go->AddComponent<Spawner>(&j);
    Step(2);
    EXPECT_EQ(j,
              (Journal{"spawner.Update", "spawned.Awake",
                       "spawned.OnEnable",  // frame 1: no late update yet
                       "spawned.Start", "spawner.Update", "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(Lifecycle, AllAwakesOfABuiltTreeRunBeforeAnyStart) {
    auto root = GameObject::Create("a");
    root->AddComponent<Probe>(&j);
    root->AddChild("b")->AddComponent<Probe>(&j);
    scene.Add(std::move(root));
    Step();
    // Only the first six entries matter here; the updates of the same frame follow them.
    EXPECT_EQ((Journal{j.begin(), j.begin() + 6}),
              (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start"}));
}

TEST_F(Lifecycle, DisabledComponentsAndInactiveObjectsGetNoUpdates) {
    GameObject* a = scene.Add(GameObject::Create("a"));
    auto* p = a->AddComponent<Probe>(&j);
    Step();
    j.clear();
    p->setEnabled(false);
    Step();
    // OnDisable came from setEnabled itself, and the frame after it added nothing.
    EXPECT_EQ(j, (Journal{"a.OnDisable"}));
    j.clear();
    p->setEnabled(true);
    a->SetActive(false);
    Step();
    // Enabling on a still active object gives OnEnable at once; deactivating the object then gives
    // OnDisable, before any frame runs.
    EXPECT_EQ(j, (Journal{"a.OnEnable", "a.OnDisable"}));
}

// The updated components are gathered again only when the tree changes: every kind of
// change between two frames shows in the next frame's order.
TEST_F(Lifecycle, UpdatesFollowEveryChangeOfTheTreeInTreeOrder) {
    GameObject* a = scene.Add(GameObject::Create("a"));
    GameObject* b = scene.Add(GameObject::Create("b"));
    GameObject* c = scene.Add(GameObject::Create("c"));
    for (GameObject* g : {a, b, c}) g->AddComponent<Probe>(&j);
    Step();
    // Runs one frame and returns the names of the updated objects in order. Clearing first drops
    // lines journaled between frames, and the dot in the suffix keeps ".LateUpdate" from matching.
    auto updates = [this] {
        j.clear();
        Step();
        Journal order;
        for (auto& line : j)
            if (line.ends_with(".Update")) order.push_back(line.substr(0, line.find('.')));
        return order;
    };
    EXPECT_EQ(updates(), (Journal{"a", "b", "c"}));  // nothing changed: the same list
    c->SetSiblingIndex(0);
    EXPECT_EQ(updates(), (Journal{"c", "a", "b"}));
    a->SetParent(b);
    // As a child of b, a is now visited after it.
    EXPECT_EQ(updates(), (Journal{"c", "b", "a"}));
    b->GetComponent<Probe>()->setEnabled(false);
    // Disabling a component on the parent leaves the child's updates alone.
    EXPECT_EQ(updates(), (Journal{"c", "a"}));
    b->SetActive(false);
    b->GetComponent<Probe>()->setEnabled(true);
    // Inactivity of b also silences its child a, and enabling b's probe cannot override it.
    EXPECT_EQ(updates(), (Journal{"c"}));
    b->SetActive(true);
    c->AddChild("d")->AddComponent<Probe>(&j);
    updates();  // d starts
    // A child comes directly after its parent and before the parent's next sibling.
    EXPECT_EQ(updates(), (Journal{"c", "d", "b", "a"}));
    Destroy(c);
    // Destroy takes effect at the end of this frame, so only the following one is compared.
    updates();
    EXPECT_EQ(updates(), (Journal{"b", "a"}));
}

// Components that keep the base's empty hooks are no longer called; one hook of their own
// goes on being called every frame without the other.
TEST_F(Lifecycle, AComponentWithOneHookOfItsOwnGetsItEveryFrame) {
    struct OnlyUpdate : Component {
        Journal* journal;
        explicit OnlyUpdate(Journal* j) : journal(j) {}
        void Update() override { journal->push_back("Update"); }
    };
    struct OnlyLate : Component {
        Journal* journal;
        explicit OnlyLate(Journal* j) : journal(j) {}
        void LateUpdate() override { journal->push_back("LateUpdate"); }
    };
    GameObject* a = scene.Add(GameObject::Create("a"));
    a->AddComponent<Image>();  // no hooks of its own
    // The late hook is added first, so the expected order shows that all updates precede late
    // updates whatever the component order.
    a->AddComponent<OnlyLate>(&j);
    a->AddComponent<OnlyUpdate>(&j);
    Step(3);
    EXPECT_EQ(j, (Journal{"Update", "LateUpdate", "Update", "LateUpdate", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, StartWaitsUntilTheComponentIsEnabled) {
    auto go = GameObject::Create("a");
    // Disabled while still detached, so the probe enters the scene without ever having been
    // enabled.
    go->AddComponent<Probe>(&j)->setEnabled(false);
    GameObject* a = scene.Add(std::move(go));
    Step();
    EXPECT_EQ(j, (Journal{"a.Awake"}));
    a->GetComponent<Probe>()->setEnabled(true);
    Step();
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, AnUpdateThatThrowsIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject* a = scene.Add(GameObject::Create("thrower"));
    a->AddComponent<Thrower>();
    a->AddComponent<Probe>(&j);
    ErrorWatch errors;
    Step();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("boom"), std::string::npos);
    // The probe sits on the same object behind the throwing component and is still updated in that
    // frame.
    EXPECT_NE(std::find(j.begin(), j.end(), "thrower.Update"), j.end());
}

}  // namespace hh::test
