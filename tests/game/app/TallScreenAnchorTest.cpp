/*
 * Checks how layouts shift on tall screens, with the global DeviceFacts flag switched by hand.
 * Each pass sets the flag before it builds the tree, adds the tree to the scene and steps a frame,
 * then compares anchored positions. The normal screen runs first as the control, where nothing may
 * move.
 */
#include "game/app/TallScreenAnchor.h"
#include "game/state/DeviceFacts.h"
#include "scene/Look.h"
#include "scene/Widgets.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

TEST_F(SceneTest, TallScreensTakeTheReferencePositions) {
    for (bool tall : {false, true}) {
        DeviceFacts::isTallScreen() = tall;
        auto root = GameObject::Create(tall ? "tall" : "normal");
        GameObject* reference = root->AddChild("reference");
        reference->transform().setAnchoredPosition({0, -300});
        GameObject* moved = root->AddChild("moved");
        moved->AddComponent<TallScreenAnchor>()->overYRectTransform = reference;
        GameObject* r = scene.Add(std::move(root));
        Step();
        EXPECT_EQ(r->Find("moved")->transform().anchoredPosition().y, tall ? -300 : 0);
    }
    // The flag is shared by the whole process, so it goes back to false for the tests that follow.
    DeviceFacts::isTallScreen() = false;
}

TEST_F(SceneTest, OnATallScreenWhatHangsFromTheTopClearsTheNotchAndNothingElseMoves) {
    for (bool tall : {false, true}) {
        DeviceFacts::isTallScreen() = tall;
        auto screen = GameObject::Create("screen");
        GameObject* bar = widgets::Node(screen.get(), "Bar", {720, 128}, {0, -10}, {0.5f, 1});
        GameObject* middle = widgets::Node(screen.get(), "Middle", {200, 200}, {0, 40});
        GameObject* bottom = widgets::Node(screen.get(), "Bottom", {720, 200}, {0, 0}, {0.5f, 0});
        widgets::ClearTheNotch(screen.get());
        widgets::ClearTheNotch(screen.get());  // a second pass adds nothing
        scene.Add(std::move(screen));
        Step();
        // Lower is more negative here, so clearing the notch subtracts the inset from -10. Only
        // the bar is anchored at the top (0.5, 1).
        EXPECT_EQ(bar->transform().anchoredPosition().y, tall ? -10 - look::notchInset : -10);
        EXPECT_EQ(middle->transform().anchoredPosition().y, 40);
        EXPECT_EQ(bottom->transform().anchoredPosition().y, 0);
        EXPECT_EQ(bar->parent()->childCount(), 4) << "one tall-screen place, for the bar only";
    }
    DeviceFacts::isTallScreen() = false;
}

}  // namespace hh::test
