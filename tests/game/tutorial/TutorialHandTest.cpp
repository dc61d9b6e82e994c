/*
 * Follows the tutorial hand frame by frame and checks the order in which it reaches the points of
 * its path. StartHandAnim is called again on the same guide, so each new path has to replace the
 * one before.
 */
#include "game/tutorial/TutorialGuide.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {

class TutorialHandTest : public SceneTest {
protected:
    TutorialHandTest() {
        GameObject* root = MakeCanvas("Game");
        guide = root->AddComponent<TutorialGuide>();
        hand = root->AddChild("Hand");
        guide->handObject = hand;
        // Hidden at first, so that its being shown later can be put down to StartHandAnim.
        hand->SetActive(false);
    }
    /// The points of `path` in the order the hand comes within reach of them, over `frames` frames.
    std::vector<int> Visits(const std::vector<Vec3>& path, int frames) {
        // A point is added when it differs from the last one noted, so a hand that lingers near a
        // point for many frames counts it once.
        std::vector<int> seen;
        for (int f = 0; f < frames; ++f) {
            Step();
            for (size_t i = 0; i < path.size(); ++i)
                if (Vec3::Distance(hand->transform().position(), path[i]) < guide->handReach() &&
                    (seen.empty() || seen.back() != int(i)))
                    seen.push_back(int(i));
        }
        return seen;
    }
    TutorialGuide* guide = nullptr;
    GameObject* hand = nullptr;
};

}  // namespace

TEST_F(TutorialHandTest, ThreePointsAreVisitedInALoopOnePointHoldsTheHandAndNoneHidesIt) {
    const std::vector<Vec3> three = {{-100, 0, 0}, {0, 80, 0}, {100, 0, 0}};
    guide->StartHandAnim(three);
    EXPECT_TRUE(hand->activeSelf());
    std::vector<int> seen = Visits(three, 1200);
    // Guards the range of seven taken below, which would run past the end of a shorter list.
    ASSERT_GE(seen.size(), 7u);
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 7),
              (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));

    const std::vector<Vec3> one = {{40, -60, 0}};
    guide->StartHandAnim(one);
    Step(300);
    EXPECT_LT(Vec3::Distance(hand->transform().position(), one[0]), guide->handReach());
    Step(120);
    EXPECT_LT(Vec3::Distance(hand->transform().position(), one[0]), guide->handReach())
        << "it stays on its one point";

    // An empty path stops the movement and hides the hand.
    guide->StartHandAnim({});
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(guide->handMoving());
}

}  // namespace hh::test
