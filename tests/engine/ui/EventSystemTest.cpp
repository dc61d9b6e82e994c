/*
 * Checks which objects hear about a touch and in what order. Small components write each call they
 * get into one journal, raw pointer input goes through the scene a frame at a time, and the
 * journal is compared as a whole, so an extra, missing or misplaced call fails the test. The last
 * test also polls a key, which reaches components through Input rather than through a handler.
 */
#include "engine/input/PointerHandlers.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {
/// Journals every pointer event it gets as "name:event".
class Listener : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // The component only points at the journal, so listeners on different objects write into the
    // same list and the order between objects shows as well.
    explicit Listener(Journal* j) : journal(j) {}
    Journal* journal;
    void Log(const char* e) { journal->push_back(name() + ":" + e); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData&) override { Log("begindrag"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("enddrag"); }
    void OnDrop(PointerEventData&) override { Log("drop"); }
};

/// A tap target without drag handling (a button).
class Tappable : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    explicit Tappable(Journal* j) : journal(j) {}
    Journal* journal;
    void Log(const char* e) { journal->push_back(name() + ":" + e); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
};

/// Only enter and drop, like a letter tile that the board drags across.
class EnterOnly : public Component, public IPointerEnterHandler, public IDropHandler {
public:
    explicit EnterOnly(Journal* j) : journal(j) {}
    Journal* journal;
    // Exit is not handled here, so leaving the object adds nothing to the journal.
    void OnPointerEnter(PointerEventData&) override { journal->push_back(name() + ":enter"); }
    void OnDrop(PointerEventData&) override { journal->push_back(name() + ":drop"); }
};
}  // namespace

class EventSystemTest : public SceneTest {
protected:
    // The squares span x from -150 to -50 and from 50 to 150, which leaves a gap of 100 around the
    // middle. Each has an Image so that there is a graphic for the pointer to hit.
    EventSystemTest() {
        canvas = MakeCanvas();
        a = MakeRect(canvas, "a", {100, 100}, {-100, 0});
        b = MakeRect(canvas, "b", {100, 100}, {100, 0});
        a->AddComponent<Image>();
        b->AddComponent<Image>();
        Step();
    }
    // Pointer 0 is the one finger of these tests. The step after each event gives it a frame of
    // its own, so moves are handled one by one.
    void Send(InputEvent::Type t, Vec2 p) {
        scene.PushInput({t, 0, p});
        Step();
    }
    GameObject *canvas, *a, *b;
};

TEST_F(EventSystemTest, TapGoesEnterDownUpClickExit) {
    a->AddComponent<Listener>(&j);
    Send(InputEvent::Type::PointerDown, {-100, 0});
    Send(InputEvent::Type::PointerMove, {-95, 0});  // under the drag threshold
    // The release is 5 from the press and still on a, so it counts as a tap. Lifting the finger
    // also ends the hover, hence the closing exit.
    Send(InputEvent::Type::PointerUp, {-95, 0});
    EXPECT_EQ(j, (Journal{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST_F(EventSystemTest, DragAcrossTargetsEntersEachAndDropsOnTheLast) {
    a->AddComponent<Listener>(&j);
    b->AddComponent<Listener>(&j);
    Send(InputEvent::Type::PointerDown, {-100, 0});
    // The middle lies in the gap, so this move leaves a and enters nothing.
    Send(InputEvent::Type::PointerMove, {0, 0});
    Send(InputEvent::Type::PointerMove, {100, 0});
    // The drop goes to what lies under the finger, b, while up and the end of the drag still go to
    // a, which took the press.
    Send(InputEvent::Type::PointerUp, {100, 0});
    EXPECT_EQ(j, (Journal{"a:enter", "a:down", "a:exit", "a:begindrag",
                          "a:drag",  // moved off a: exit, then the drag begins on a
                          "b:enter", "a:drag",
                          "a:up",  // released: up on the pressed object, no click
                          "b:drop", "a:enddrag", "b:exit"}));
}

TEST_F(EventSystemTest, DragHandledByAParentTakesThePressAwayFromTheChild) {
    // A button inside a scroll view: the view takes the drag, the button loses its click.
    b->SetParent(a);
    // Centred on its parent, the child covers y from -25 to 25 inside the parent's -50 to 50, so a
    // point at y 40 is off the child but on the parent.
    b->transform().setAnchoredPosition({0, 0});
    b->transform().setSizeDelta({50, 50});
    a->AddComponent<Listener>(&j);
    b->AddComponent<Tappable>(&j);
    Step();
    j.clear();
    // Enter reaches the child and its parent, but down is told to the child alone.
    Send(InputEvent::Type::PointerDown, {-100, 0});
    Send(InputEvent::Type::PointerMove, {-100, 40});  // off the child, more than 10 px
    Send(InputEvent::Type::PointerUp, {-100, 40});
    EXPECT_EQ(j, (Journal{"b:enter", "a:enter", "b:down",
                          "b:exit",                         // left the child, still over a
                          "a:begindrag", "b:up", "a:drag",  // child loses the press at drag start
                          "a:drop", "a:enddrag", "a:exit"}));
}

TEST_F(EventSystemTest, EnterOnlyTargetsFollowTheFinger) {
    a->AddComponent<EnterOnly>(&j);
    b->AddComponent<EnterOnly>(&j);
    Send(InputEvent::Type::PointerDown, {-100, 0});
    Send(InputEvent::Type::PointerMove, {100, 0});
    // The components do handle a drop, so its absence from the journal shows that a drop needs an
    // object being dragged.
    Send(InputEvent::Type::PointerUp, {100, 0});
    EXPECT_EQ(j, (Journal{"a:enter", "b:enter"})) << "no drag handler, so no drop";
}

TEST_F(EventSystemTest, TopMostTargetWinsAndTheBackKeyIsPolled) {
    // Made after a and b, it is drawn over them, and its 400 units cover the point pressed below.
    // Both it and a listen, so a press that fell through would show as an entry of a.
    GameObject* cover = MakeRect(canvas, "cover", {400, 400});
    cover->AddComponent<Image>();
    cover->AddComponent<Listener>(&j);
    a->AddComponent<Listener>(&j);
    Step();
    Send(InputEvent::Type::PointerDown, {-100, 0});
    EXPECT_EQ(j, (Journal{"cover:enter", "cover:down"}));

    struct BackWatcher : Component {
        int backs = 0;
        void Update() override { backs += Input::GetKeyDown(Key::Back); }
    };
    auto* w = canvas->AddComponent<BackWatcher>();
    Step();
    scene.PushInput({InputEvent::Type::KeyDown, 0, {}, Key::Back});
    // Three frames pass but one count is expected: GetKeyDown holds only in the frame of the
    // press.
    Step(3);
    EXPECT_EQ(w->backs, 1);
}

}  // namespace hh::test
