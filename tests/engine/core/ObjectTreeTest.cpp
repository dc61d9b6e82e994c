/*
 * Covers the object tree: sibling order, activation, deferred destruction, handles, lookups and
 * transforms. Probes journal lifecycle hooks where their order matters; the transform tests read
 * computed places after each single change, so a value kept from before the change would show.
 * Destroyed objects live until the end of the frame, which is why tests step once before checking
 * that handles read null. Uses of dead handles and failed required lookups have two accepted
 * outcomes, chosen by whether faults stop the process.
 */
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

using ObjectTree = SceneTest;

TEST_F(ObjectTree, ChildrenKeepOrderAndSiblingIndexMoves) {
    GameObject* root = scene.Add(GameObject::Create("root"));
    for (const char* n : {"a", "b", "c"}) root->AddChild(n);
    // The order goes from a, b, c to c, a, b.
    root->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0)->name, "c");
    EXPECT_EQ(root->GetChild(1)->name, "a");
    // The index counts positions after the move, so 2 puts c last again: a, b, c.
    root->GetChild(0)->SetSiblingIndex(2);
    EXPECT_EQ(root->GetChild(2)->name, "c");
    EXPECT_EQ(root->GetChild(2)->GetSiblingIndex(), 2);
    EXPECT_EQ(scene.Find("root/b"), root->GetChild(1));
    EXPECT_EQ(scene.Find("root/missing"), nullptr);
}

TEST_F(ObjectTree, EnableAndDisableOnlyWhereEffectiveActivityChanges) {
    auto top = GameObject::Create("top");
    GameObject* mid = top->AddChild("mid");
    GameObject* leaf = mid->AddChild("leaf");
    top->AddComponent<Probe>(&j);
    mid->AddComponent<Probe>(&j);
    leaf->AddComponent<Probe>(&j);
    leaf->SetActive(false);
    EXPECT_TRUE(j.empty()) << "a detached tree runs no lifecycle";
    GameObject* t = scene.Add(std::move(top));
    // The inactive leaf gets not even Awake; that waits until it first becomes active in the
    // scene.
    EXPECT_EQ(j, (Journal{"top.Awake", "top.OnEnable", "mid.Awake", "mid.OnEnable"}));

    j.clear();
    t->SetActive(false);
    EXPECT_EQ(j, (Journal{"top.OnDisable", "mid.OnDisable"})) << "leaf was already inactive";
    j.clear();
    leaf->SetActive(true);  // parent still inactive: nothing happens yet
    EXPECT_TRUE(j.empty());
    t->SetActive(true);
    // Only leaf gets Awake, since top and mid had theirs when they entered the scene and Awake
    // runs once.
    EXPECT_EQ(j, (Journal{"top.OnEnable", "mid.OnEnable", "leaf.Awake", "leaf.OnEnable"}));
    j.clear();
    mid->SetActive(true);  // no change
    EXPECT_TRUE(j.empty());
}

TEST_F(ObjectTree, AwakeRunsForDisabledComponentButOnEnableWaits) {
    auto go = GameObject::Create("x");
    go->AddComponent<Probe>(&j)->setEnabled(false);
    GameObject* x = scene.Add(std::move(go));
    EXPECT_EQ(j, (Journal{"x.Awake"}));
    x->GetComponent<Probe>()->setEnabled(true);
    EXPECT_EQ(j, (Journal{"x.Awake", "x.OnEnable"}));
}

TEST_F(ObjectTree, HandlesReadNullAfterDeferredDestroy) {
    GameObject* parent = scene.Add(GameObject::Create("parent"));
    GameObject* child = parent->AddChild("child");
    auto* probe = child->AddComponent<Probe>(&j);
    // The two handles cover an object and a component, both below the destroyed parent, so
    // destruction has to reach the whole subtree.
    Ref<GameObject> childRef = child;
    Ref<Probe> probeRef = probe;
    Step();
    j.clear();
    Destroy(parent);
    EXPECT_TRUE(childRef) << "destroy waits for the end of the frame";
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(probeRef.get(), nullptr);
    // The probe was updated in that frame, then disabled and destroyed at its end.
    EXPECT_EQ(j,
              (Journal{"child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"}));
}

TEST_F(ObjectTree, StaleHandleStaysNullWhenTheSlotIsReused) {
    GameObject* a = scene.Add(GameObject::Create("a"));
    Ref<GameObject> ref = a;
    Destroy(a);
    Step();
    // A handle that compared only the slot would now point at b, an unrelated object.
    GameObject* b = scene.Add(GameObject::Create("b"));  // likely reuses a's slot
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(b));
}

TEST_F(ObjectTree, ReachingThroughADeadHandleStopsOrIsLoggedOnceNamingTheType) {
    GameObject* a = scene.Add(GameObject::Create("a"));
    Ref<Probe> ref = a->AddComponent<Probe>(&j);
    Destroy(a);
    Step();
    // Where faults stop, the access ends the process and needs a death test; otherwise it yields
    // null and logs, which the rest of the test checks.
    if (detail::FaultsStop()) {
        EXPECT_DEATH(ref->Log("late"),
                     "handle to a hh::test::Probe was used after its object was destroyed");
        return;
    }
    ErrorWatch errors;
    EXPECT_EQ(ref.operator->(), nullptr);
    // The second access through a dead handle of the same type adds no further message.
    EXPECT_EQ(&*ref, nullptr);
    ASSERT_EQ(errors.messages.size(), 1u) << "once per type";
    EXPECT_NE(errors.messages[0].find("hh::test::Probe"), std::string::npos) << errors.messages[0];
}

TEST_F(ObjectTree, ALookupOfWhatTheCallerBuiltThatIsMissingStopsOrIsLoggedNamingThePath) {
    GameObject* panel = scene.Add(GameObject::Create("Panel"));
    panel->AddChild("Card")->AddChild("Title");
    // When the path exists, both lookups return the same object.
    EXPECT_EQ(panel->FindBuilt("Card/Title"), panel->Find("Card/Title"));
    if (detail::FaultsStop()) {
        EXPECT_DEATH(panel->FindBuilt("Card/Label"),
                     "no \"Card/Label\" was built under this object");
        return;
    }
    ErrorWatch errors;
    // Unlike Find, which returns null for a missing path quietly, this lookup also reports the
    // path.
    EXPECT_EQ(panel->FindBuilt("Card/Label"), nullptr);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("Card/Label"), std::string::npos);
}

TEST_F(ObjectTree, DestroyingAComponentKeepsItsObject) {
    GameObject* go = scene.Add(GameObject::Create("go"));
    auto* p = go->AddComponent<Probe>(&j);
    Destroy(p);
    Step();
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(go));
}

TEST_F(ObjectTree, SetParentKeepsWorldPositionWhenAsked) {
    GameObject* a = scene.Add(GameObject::Create("a"));
    GameObject* b = scene.Add(GameObject::Create("b"));
    // Turning the rectangle off makes the local position a plain offset, without anchors or parent
    // size.
    a->transform().setIsRect(false);
    b->transform().setIsRect(false);
    a->transform().setLocalPosition({100, 50});
    b->transform().setLocalPosition({-20, 10});
    b->transform().setLocalScale({2, 2, 1});
    GameObject* c = a->AddChild("c");
    c->transform().setIsRect(false);
    c->transform().setLocalPosition({10, 0});
    c->SetParent(b, true);
    // World position before the move is (100, 50) + (10, 0) = (110, 50). Under b, at (-20, 10)
    // with scale 2, that needs local (65, 20), and a local scale of 0.5 keeps the world scale at
    // 1.
    EXPECT_NEAR(c->transform().position().x, 110, 1e-4);
    EXPECT_NEAR(c->transform().position().y, 50, 1e-4);
    EXPECT_NEAR(c->transform().lossyScale().x, 1, 1e-5);
    EXPECT_EQ(c->parent(), b);
}

TEST_F(ObjectTree, WorldTransformComposesPositionScaleAndRotation) {
    GameObject* p = scene.Add(GameObject::Create("p"));
    p->transform().setIsRect(false);
    p->transform().setLocalPosition({100, 0});
    p->transform().setLocalRotation(90);
    p->transform().setLocalScale({2, 2, 1});
    GameObject* c = p->AddChild("c");
    c->transform().setIsRect(false);
    c->transform().setLocalPosition({10, 0});
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 100, 1e-4);  // (10,0) scaled to 20, turned 90 degrees to (0,20)
    EXPECT_NEAR(w.y, 20, 1e-4);
    EXPECT_NEAR(c->transform().rotation(), 90, 1e-5);
    c->transform().setPosition({90, 0});
    EXPECT_NEAR(c->transform().localPosition().x, 0, 1e-4);
    // The inverse path: (90, 0) less the parent's (100, 0) is (-10, 0), turned back by 90 degrees
    // it is (0, 10), and divided by scale 2 it is (0, 5).
    EXPECT_NEAR(c->transform().localPosition().y, 5, 1e-4);
}

TEST_F(ObjectTree, FindsComponentsOfATypeIncludingHiddenOnes) {
    GameObject* a = scene.Add(GameObject::Create("a"));
    a->AddComponent<Probe>(&j);
    GameObject* hidden = a->AddChild("hidden");
    hidden->AddComponent<Probe>(&j);
    hidden->SetActive(false);
    std::vector<Probe*> visible, all;
    scene.FindObjectsOfType(visible);
    // The flag adds components on inactive objects, so the hidden probe is counted only here.
    scene.FindObjectsOfType(all, true);
    EXPECT_EQ(visible.size(), 1u);
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(ObjectTree, AnAnchoredObjectsPlaceFollowsEveryChangeOfItsOwnAndOfItsParents) {
    GameObject* wide = MakeRect(&scene.root(), "wide", {200, 100});
    GameObject* square = MakeRect(&scene.root(), "square", {100, 100});
    GameObject* corner = MakeRect(wide, "corner", {10, 10});
    corner->transform().setAnchors({1, 1}, {1, 1});  // the parent's top right corner
    // Recomputes the place on each call, so every check below sees the state after the latest
    // change.
    auto at = [&](Vec2 local) { return corner->transform().TransformPoint(local); };
    EXPECT_EQ(at({0, 0}), (Vec2{100, 50}));
    corner->transform().setAnchoredPosition({10, 0});
    EXPECT_EQ(at({0, 0}), (Vec2{110, 50})) << "its own offset";
    wide->transform().setSizeDelta({300, 100});
    // The right edge moves from 100 to 150, and the offset of 10 still applies: 160.
    EXPECT_EQ(at({0, 0}), (Vec2{160, 50})) << "the parent's size";
    corner->transform().setLocalRotation(90);
    // The turn carries local (1, 0) to (0, 1), one unit above the corner at y 50.
    EXPECT_NEAR(at({1, 0}).y, 51, 1e-4) << "its own turn";
    corner->transform().setLocalScale({2, 2, 1});
    EXPECT_NEAR(at({1, 0}).y, 52, 1e-4) << "its own scale";
    corner->SetParent(square);
    // Anchors and offset are kept, not the world place: the corner of the 100 by 100 square is
    // (50, 50), plus 10 in x.
    EXPECT_EQ(at({0, 0}), (Vec2{60, 50})) << "another parent";
}

TEST_F(ObjectTree, ALookupByAKindsClassFindsDerivedComponentsAndForgetsDestroyedOnes) {
    GameObject* a = scene.Add(GameObject::Create("a"));
    a->AddComponent<Probe>(&j);
    auto* first = a->AddComponent<Image>();
    auto* second = a->AddComponent<Image>();
    a->AddComponent<CanvasGroup>();
    // With two images on the object, the lookup gives the one added first.
    EXPECT_EQ(a->GetComponent<Graphic>(), first) << "the graphic kind's class finds an image";
    EXPECT_EQ(a->GetComponent<Image>(), first) << "a class without a kind of its own";
    EXPECT_EQ(a->GetComponent<Canvas>(), nullptr);
    EXPECT_NE(a->GetComponent<CanvasGroup>(), nullptr);
    scene.Destroy(first);
    Step();
    // The next image must take over; a remembered result would still be the destroyed one.
    EXPECT_EQ(a->GetComponent<Graphic>(), second);
    scene.Destroy(second);
    Step();
    EXPECT_EQ(a->GetComponent<Graphic>(), nullptr);
    // The kind disappears with its last component, while the other kind on the object stays.
    EXPECT_FALSE(a->HasKind(ComponentKind::graphic));
    EXPECT_TRUE(a->HasKind(ComponentKind::canvasGroup));
}

TEST_F(ObjectTree, AStretchedRectangleFollowsEveryChangeAboveIt) {
    GameObject* wide = MakeRect(&scene.root(), "wide", {200, 100});
    GameObject* small = MakeRect(&scene.root(), "small", {50, 40});
    GameObject* middle = MakeRect(wide, "middle", {0, 0});
    middle->transform().Stretch();
    GameObject* leaf = MakeRect(middle, "leaf", {0, 0});
    leaf->transform().Stretch(10, 0, 10, 0);
    auto leafSize = [&] { return leaf->transform().size(); };
    // The insets take 10 from each side of the width: 200 - 20 = 180, and the height is untouched.
    EXPECT_EQ(leafSize(), (Vec2{180, 100}));
    wide->transform().setSizeDelta({300, 100});
    EXPECT_EQ(leafSize(), (Vec2{280, 100})) << "a size two levels up";
    middle->SetParent(small, false);
    // The size now derives from 50 by 40: 50 - 20 = 30.
    EXPECT_EQ(leafSize(), (Vec2{30, 40})) << "a new parent";
    small->transform().setPivot({0, 0});
    small->transform().setIsRect(false);
    EXPECT_EQ(middle->transform().size(), (Vec2{0, 0}))
        << "a parent that is no rectangle gives no size";
    // Sizes are not clamped at zero: 0 - 20 gives a width of -20.
    EXPECT_EQ(leafSize(), (Vec2{-20, 0}));
}

}  // namespace hh::test
