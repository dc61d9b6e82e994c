/*
 * Checks scrolling by finger, flick, wheel and glide on a view of 200 with content of 600, which
 * leaves a range of 400. The content's anchored y is 0 at the top and 400 at the bottom, while the
 * normalized position runs the other way, from 1 at the top to 0. Tests feed input through the
 * scene and read y after some frames, as stretch, spring and inertia go on after the finger has
 * left.
 */
#include "engine/ui/ScrollRect.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

class ScrollRectTest : public SceneTest {
protected:
    ScrollRectTest() {
        GameObject* canvas = MakeCanvas();
        view = MakeRect(canvas, "view", {200, 200});
        // The graphic gives the pointer something to hit anywhere in the view, as the content has
        // none.
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        content = view->AddChild("content");
        // Anchor and pivot both sit on the top edge, so y is how far the content has been scrolled
        // up.
        content->transform().setAnchors({0, 1}, {1, 1});
        content->transform().setPivot({0.5f, 1});
        content->transform().setSizeDelta({0, 600});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](Vec2 v) { values.push_back(v.y); });
        Step();
    }
    // Spreads the way evenly over the steps, one frame each, so their number sets the speed. The
    // last move already reaches toY, and the release adds no movement.
    void Drag(float fromY, float toY, int steps) {
        scene.PushInput({InputEvent::Type::PointerDown, 0, {0, fromY}});
        Step();
        for (int i = 1; i <= steps; ++i) {
            scene.PushInput({InputEvent::Type::PointerMove,
                             0,
                             {0, fromY + (toY - fromY) * float(i) / float(steps)}});
            Step();
        }
        scene.PushInput({InputEvent::Type::PointerUp, 0, {0, toY}});
        Step();
    }
    float y() const { return content->transform().anchoredPosition().y; }
    GameObject *view, *content;
    ScrollRect* scroll;
    std::vector<float> values;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndReportsTheNormalisedPosition) {
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);  // at the top
    scroll->inertia = false;
    Drag(-50, 50, 10);  // finger up by 100 in steps of 10; the drag begins past 10, at 20
    EXPECT_NEAR(y(), 100 - 20, 0.5) << "moves with the finger from where the drag began";
    ASSERT_FALSE(values.empty());
    // 80 of 400 is a fifth of the way down, so 0.8.
    EXPECT_NEAR(values.back(), 1 - 80.0f / 400, 0.01);
    scroll->setNormalizedPosition({0, 0});
    // Setting the position acts at once, with no step in between.
    EXPECT_FLOAT_EQ(y(), 400);
}

TEST_F(ScrollRectTest, PastTheEdgeItStretchesLessThanTheFingerAndSpringsBack) {
    // The content is already at the top, so pulling down can only take y below 0.
    Drag(50, -50, 10);  // pulling down at the top edge
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -90) << "rubber: the content lags behind the finger";
    Step(60);
    EXPECT_NEAR(y(), 0, 0.5) << "springs back to the edge";
}

TEST_F(ScrollRectTest, AFlickKeepsMovingAndSlowsDown) {
    // 140 in four frames is 35 a frame, fast enough for inertia to carry the content on after the
    // release.
    Drag(-80, 60, 4);
    float atRelease = y();
    Step(5);
    float later = y();
    EXPECT_GT(later, atRelease);
    Step(5);
    // Both spans are five frames long, so the shorter second way means a lower speed.
    EXPECT_LT(y() - later, later - atRelease) << "decelerates";
    Step(300);
    EXPECT_LE(y(), 400.5f) << "never rests past the bottom edge";
}

TEST_F(ScrollRectTest, AWheelNotchMovesTheContentAndPastTheEdgeItStretchesAndSpringsBack) {
    auto wheel = [this](float notches, Vec2 at = {0, 0}) {
        InputEvent e;
        e.type = InputEvent::Type::Scroll;
        e.pointerId = -1;
        e.position = at;
        e.scrollDelta = {0, notches};
        scene.PushInput(e);
        Step();
    };
    wheel(-1);  // turned towards the player: what lies below comes up
    EXPECT_FLOAT_EQ(y(), scroll->scrollSensitivity);
    wheel(1);
    EXPECT_FLOAT_EQ(y(), 0);
    wheel(2);  // past the top
    // The full answer to two notches would be -2 times the sensitivity; y has to end between that
    // and 0.
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -2 * scroll->scrollSensitivity) << "rubber: less than the wheel asked";
    Step(60);
    EXPECT_NEAR(y(), 0, 0.5) << "springs back to the edge";
    // The view spans y from -100 to 100, so this position misses it.
    wheel(-1, {0, 300});  // outside the view: nothing moves
    EXPECT_NEAR(y(), 0, 0.5);
}

// The page snap: a glide to a normalized position, easing out over its time (the content's
// range is 400, so the middle is 200 down); a finger or a position set outright stops it.
TEST_F(ScrollRectTest, ScrollToGlidesThereEasingOutAndAFingerStopsIt) {
    scroll->ScrollTo({0, 0.5f}, 0.25f);
    EXPECT_FLOAT_EQ(y(), 0) << "it starts from where it is";
    // 0.25 seconds are 15 frames. What is left of the way is the cube of what is left of the time:
    // at frame 3 a fifth has passed, so y is 200 * (1 - 0.512) = 97.6. Frame 20 shows that it
    // stays after arriving.
    const struct {
        int frame;
        float y;
    } glide[] = {{3, 200 * (1 - 0.8f * 0.8f * 0.8f)},
                 {9, 200 * (1 - 0.4f * 0.4f * 0.4f)},
                 {15, 200},
                 {20, 200}};
    int frame = 0;
    for (const auto& g : glide) {
        // The frames listed count from the start of the glide, so only the difference is stepped.
        Step(g.frame - frame);
        frame = g.frame;
        EXPECT_NEAR(y(), g.y, 0.05f) << "frame " << g.frame;
    }
    EXPECT_FALSE(scroll->isGliding());
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);

    scroll->ScrollTo({0, 1}, 0.25f);
    Step(3);
    float caught = y();
    scene.PushInput({InputEvent::Type::PointerDown, 0, {0, 0}});
    scene.PushInput({InputEvent::Type::PointerMove, 0, {0, 1}});
    // This move passes the threshold and starts the drag. Content follows from where a drag began,
    // so it has not moved yet.
    scene.PushInput({InputEvent::Type::PointerMove, 0, {0, 12}});
    Step(4);
    EXPECT_FALSE(scroll->isGliding());
    EXPECT_NEAR(y(), caught, 0.05f) << "the finger holds it where it was caught";
    scene.PushInput({InputEvent::Type::PointerUp, 0, {0, 12}});
    scroll->ScrollTo({0, 1}, 0.25f);
    // A glide still running would carry the content back towards 0 during the next five frames.
    scroll->setNormalizedPosition({0, 0});
    Step(5);
    EXPECT_NEAR(y(), 400, 0.05f) << "set outright, it stays";
}

}  // namespace hh::test
