/*
 * Checks that content inside a panel is held in place, with its scroll view disabled, for 0.6 s
 * after the panel is shown, and is let go early if the panel is hidden.
 */
#include "game/ui/ScrollContentStabilizer.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {

class StabilizerTest : public SceneTest {
protected:
    StabilizerTest() {
        GameObject* canvas = MakeCanvas();
        panel = MakeRect(canvas, "Panel", {720, 1280});
        GameObject* view = MakeRect(panel, "View", {720, 600});
        content = MakeRect(view, "Content", {720, 2000}, {0, -700});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        stabilizer = content->AddComponent<ScrollContentStabilizer>();
        // The panel starts hidden, so that SetActive(true) in a test is a real showing and starts
        // the hold.
        panel->SetActive(false);
        Step();
    }
    GameObject *panel, *content;
    ScrollRect* scroll;
    ScrollContentStabilizer* stabilizer;
};

}  // namespace

TEST_F(StabilizerTest, AnOpeningPanelHoldsItsContentStillForSixTenthsOfASecond) {
    panel->SetActive(true);
    EXPECT_FALSE(scroll->enabled());
    content->transform().setAnchoredPosition({0, -300});  // pulled while the panel opens
    Step();
    EXPECT_EQ(content->transform().anchoredPosition(), (Vec2{0, -700}));
    // With the Step before, 34 frames or 0.57 s; the four that follow make 38, or 0.63 s, past the
    // end of the hold.
    Step(33);  // 0.57 s
    EXPECT_TRUE(stabilizer->animating);
    EXPECT_FALSE(scroll->enabled());
    Step(4);
    EXPECT_FALSE(stabilizer->animating);
    EXPECT_TRUE(scroll->enabled());
    content->transform().setAnchoredPosition({0, -300});
    Step();
    EXPECT_EQ(content->transform().anchoredPosition(), (Vec2{0, -300})) << "free again";
}

TEST_F(StabilizerTest, HidingThePanelMidwayLetsTheScrollViewGoAtOnce) {
    panel->SetActive(true);
    Step(10);
    panel->SetActive(false);
    EXPECT_TRUE(scroll->enabled());
    EXPECT_FALSE(stabilizer->animating);
    // The delayed End must be cancelled too, or one left over from this showing could cut the next
    // hold short.
    EXPECT_FALSE(stabilizer->IsInvoking("End"));
    panel->SetActive(true);
    EXPECT_FALSE(scroll->enabled()) << "each showing holds it again";
}

}  // namespace hh::test
