/*
 * Tests trigger contacts between 2D colliders as the components on both objects hear of them. Each
 * fixture places its objects and steps once to set a starting pose; a test then moves a transform,
 * steps, and reads what Hits collected. Contacts come from the whole path between two steps, not
 * just the end pose, unless Teleported declares the move a jump.
 */
#include "engine/physics2d/Physics2D.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {
// Keeps the other object's name for each call, in call order and with repeats, so tests can check
// both the order of passes and a second pass by the same area.
class Hits : public Component {
public:
    std::vector<std::string> entered, left;
    void OnTriggerEnter2D(Collider2D* other) override { entered.push_back(other->name()); }
    void OnTriggerExit2D(Collider2D* other) override { left.push_back(other->name()); }
};
}  // namespace

class TriggerTest : public SceneTest {
protected:
    TriggerTest() {
        wall = scene.Add(GameObject::Create("wall"));
        wall->transform().setIsRect(false);
        wall->AddComponent<BoxCollider2D>()->size = {10, 200};
        wallHits = wall->AddComponent<Hits>();
        ball = scene.Add(GameObject::Create("ball"));
        ball->transform().setIsRect(false);
        ball->transform().setLocalPosition({-300, 0});
        ball->AddComponent<CircleCollider2D>()->radius = 5;
        body = ball->AddComponent<Rigidbody2D>();
        ballHits = ball->AddComponent<Hits>();
        // Records the ball at x = -300, clear of the wall, as the pose the first move of a test
        // starts from.
        Step();
    }
    GameObject *wall, *ball;
    Hits *wallHits, *ballHits;
    Rigidbody2D* body;
};

TEST_F(TriggerTest, EnterAndExitReachBothSides) {
    ball->transform().setLocalPosition({0, 0});
    Step();
    EXPECT_EQ(wallHits->entered, (std::vector<std::string>{"ball"}));
    EXPECT_EQ(ballHits->entered, (std::vector<std::string>{"wall"}));
    Step();
    EXPECT_EQ(ballHits->entered.size(), 1u) << "staying inside is not a new entry";
    // The wall reaches only from y = -100 to 100, so the ball is well outside.
    ball->transform().setLocalPosition({0, 500});
    Step();
    EXPECT_EQ(ballHits->left, (std::vector<std::string>{"wall"}));
}

TEST_F(TriggerTest, AFastAreaThatJumpsOverAnotherEntersAndLeavesItInTheSameFrame) {
    // The ball covers 600 px, and at neither end does it touch the wall, which spans x = -5 to 5.
    // Only the path between the poses can reveal the contact.
    ball->transform().setLocalPosition({300, 0});  // passes through the 10 px wall in one frame
    Step();
    EXPECT_EQ(ballHits->entered, (std::vector<std::string>{"wall"}));
    EXPECT_EQ(ballHits->left, (std::vector<std::string>{"wall"}));
    EXPECT_EQ(wallHits->left, (std::vector<std::string>{"ball"}));
}

/// A wheel of eight thin boundaries (b0 at 22.5 degrees, then every 45, counter-clockwise
/// from the top) under a fixed pointer at its top.
class WheelTriggerTest : public SceneTest {
protected:
    WheelTriggerTest() {
        wheel = scene.Add(GameObject::Create("wheel"));
        wheel->transform().setIsRect(false);
        for (int k = 0; k < 8; ++k) {
            GameObject* b = wheel->AddChild("b" + std::to_string(k));
            b->transform().setIsRect(false);
            // The box sits 100 above its own origin, so turning the object swings it round the hub
            // at radius 100. It covers radii 80 to 120 and crosses the pointer, which stands at
            // (0, 100).
            b->transform().setLocalRotation(22.5f + 45.0f * float(k));
            auto* area = b->AddComponent<BoxCollider2D>();
            area->size = {2, 40};
            area->offset = {0, 100};
        }
        GameObject* pointer = scene.Add(GameObject::Create("pointer"));
        pointer->transform().setIsRect(false);
        pointer->AddComponent<BoxCollider2D>()->size = {2, 20};
        pointer->transform().setLocalPosition({0, 100});
        hits = pointer->AddComponent<Hits>();
        Step();
    }
    GameObject* wheel;
    Hits* hits;
};

TEST_F(WheelTriggerTest, ATurnInOneFrameTellsEveryBoundaryThatPassesInTheOrderTheyPass) {
    struct Case {
        float turn;  // degrees in one frame, counter-clockwise
        std::vector<std::string> passed;
    };
    // A boundary passes when its angle plus the turn reaches a multiple of 360. b7 stands at 337.5
    // and passes after 22.5 degrees, b6 after 67.5, b5 after 112.5 and b4 after 157.5; b3 would
    // need 202.5, so a turn of 200 stops short of it. At 400, b7 comes round again at 382.5.
    const Case cases[] = {
        {200, {"b7", "b6", "b5", "b4"}},
        {300, {"b7", "b6", "b5", "b4", "b3", "b2", "b1"}},  // round the arc, not across
        {-100, {"b0", "b1"}},
        {400, {"b7", "b6", "b5", "b4", "b3", "b2", "b1", "b0", "b7"}}};  // b7 twice
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        wheel->transform().setLocalRotation(0);
        // Without this the return to 0 would itself be swept. The step then takes the new start
        // pose, and the lists are cleared last so that nothing from the reset counts.
        scene.physics().Teleported(*wheel);
        Step();
        hits->entered.clear();
        hits->left.clear();
        wheel->transform().setLocalRotation(c.turn);
        Step();
        EXPECT_EQ(hits->entered, c.passed);
        EXPECT_EQ(hits->left, c.passed) << "each passes and leaves the pointer behind";
    }
}

TEST_F(WheelTriggerTest, AWheelPutBackToItsStartSweepsNothing) {
    wheel->transform().setLocalRotation(1000);
    Step();
    // Drops the passes of the 1000 degree turn, so anything found below comes from the reset
    // alone.
    hits->entered.clear();
    wheel->transform().setLocalRotation(0);
    scene.physics().Teleported(*wheel);
    Step();
    EXPECT_TRUE(hits->entered.empty());
    wheel->transform().setLocalRotation(50);
    Step();
    // A turn of 50 carries b7 past at 22.5, but b6 would need 67.5.
    EXPECT_EQ(hits->entered, (std::vector<std::string>{"b7"})) << "after the jump it sweeps again";
}

TEST_F(TriggerTest, RotatedBoxesOverlapBySeparatingAxes) {
    wall->transform().setLocalRotation(90);  // now 200 wide, 10 tall
    // The turned wall spans x = -100 to 100 and y = -5 to 5, so the ball at x = 80 is inside.
    // Unturned, the wall would end at x = 5. Raised to y = 30 with radius 5, the ball is clear of
    // it.
    ball->transform().setLocalPosition({80, 0});
    Step();
    EXPECT_EQ(ballHits->entered.size(), 1u);
    ball->transform().setLocalPosition({80, 30});
    Step();
    EXPECT_EQ(ballHits->left.size(), 1u);
}

TEST_F(TriggerTest, BodyReportsItsWorldCentreOfMass) {
    body->mass = 3;
    body->centerOfMass = {0, 10};
    ball->transform().setLocalRotation(90);
    // The local centre (0, 10) turned by 90 degrees is (-10, 0); added to the ball's position
    // (-300, 0) it gives -310. The mass plays no part in the result.
    EXPECT_NEAR(body->worldCenterOfMass().x, -310, 1e-3);
    EXPECT_NEAR(body->worldCenterOfMass().y, 0, 1e-3);
}

}  // namespace hh::test
