#include "../SceneFixture.h"
#include "engine/physics2d/Physics2D.h"

namespace hh::test {

namespace {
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
    ball->transform().setLocalPosition({0, 500});
    Step();
    EXPECT_EQ(ballHits->left, (std::vector<std::string>{"wall"}));
}

TEST_F(TriggerTest, AFastAreaThatJumpsOverAnotherStillEntersIt) {
    ball->transform().setLocalPosition({300, 0});  // passes through the 10 px wall in one frame
    Step();
    EXPECT_EQ(ballHits->entered, (std::vector<std::string>{"wall"}));
}

TEST_F(TriggerTest, RotatedBoxesOverlapBySeparatingAxes) {
    wall->transform().setLocalRotation(90);  // now 200 wide, 10 tall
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
    EXPECT_NEAR(body->worldCenterOfMass().x, -310, 1e-3);
    EXPECT_NEAR(body->worldCenterOfMass().y, 0, 1e-3);
}

}  // namespace hh::test
