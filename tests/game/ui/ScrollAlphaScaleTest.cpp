/*
 * Checks that list items shrink and fade by their distance from a centre mark, and that the fade
 * depends on the width of the screen. The list is built with items at known distances, stepped
 * until scales and alphas are applied, and then compared with a table. The screen width is set
 * before the list is built and put back to 0 afterwards, because it is shared with other tests.
 */
#include "engine/ui/ScrollRect.h"
#include "game/state/DeviceFacts.h"
#include "game/ui/ScrollAlphaScale.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {

class ScrollAlphaScaleTest : public SceneTest {
protected:
    ~ScrollAlphaScaleTest() override { DeviceFacts::screenWidth() = 0; }
    /// A list on a 720-wide screen: a centre mark and one item at each distance below it.
    ScrollAlphaScale* MakeList(const std::vector<float>& distances) {
        GameObject* canvas = MakeCanvas();
        GameObject* view = MakeRect(canvas, "List", {720, 1280});
        GameObject* content = MakeRect(view, "Content", {720, 4000});
        view->AddComponent<ScrollRect>()->content = content;
        auto* list = view->AddComponent<ScrollAlphaScale>();
        list->center = MakeRect(view, "Centre", {10, 10}, {0, 300});
        for (size_t i = 0; i < distances.size(); ++i) {
            // The mark stands at y 300, so an item at 300 - distance lies that far below it:
            // distance 500 gives y -200.
            GameObject* item =
                MakeRect(content, "Item" + std::to_string(i), {600, 100}, {0, 300 - distances[i]});
            // The fade is read from this group's alpha, so each item needs one.
            item->AddComponent<CanvasGroup>();
            list->contents.emplace_back(item);
        }
        return list;
    }
};

}  // namespace

TEST_F(ScrollAlphaScaleTest, ItemsShrinkAndFadeWithTheirDistanceFromTheCentreMark) {
    // The scales fit 1 / (1 + distance / 1500) with a floor of 0.8: 100 gives 0.9375, while 500
    // would give 0.75 and is held at 0.8. The alphas fit 1.4 - distance / 1000 kept between 0.1
    // and 1: 500 gives 0.9, 300 would give 1.1 and 2500 would give -1.1.
    const struct {
        float distance, scale, alpha;
    } cases[] = {{0, 1, 1},         {100, 0.9375f, 1},  {300, 1 / 1.2f, 1},
                 {500, 0.8f, 0.9f}, {1000, 0.8f, 0.4f}, {2500, 0.8f, 0.1f}};
    std::vector<float> distances;
    for (const auto& c : cases) distances.push_back(c.distance);
    DeviceFacts::screenWidth() = 720;
    ScrollAlphaScale* list = MakeList(distances);
    Step(2);
    ASSERT_EQ(list->contentsLength, int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        GameObject* item = list->contents[i].get();
        EXPECT_NEAR(item->transform().localScale().x, cases[i].scale, 1e-4f) << cases[i].distance;
        EXPECT_NEAR(item->GetComponent<CanvasGroup>()->alpha, cases[i].alpha, 1e-4f)
            << cases[i].distance;
        EXPECT_NEAR(list->distancePos[i], cases[i].distance, 1e-3f)
            << "the mark's y less the item's";
    }
}

TEST_F(ScrollAlphaScaleTest, AScreen1440WideFadesOver750AndPresetForgetsTheItems) {
    DeviceFacts::screenWidth() = 1440;
    ScrollAlphaScale* list = MakeList({1000});
    Step(2);
    EXPECT_FLOAT_EQ(list->alphaRatio, 750);
    EXPECT_NEAR(list->contents[0]->GetComponent<CanvasGroup>()->alpha, 0.65f, 1e-4f);
    // Preset has to empty the parallel lists together, as they are indexed alike; the Step after
    // it runs the update with no items.
    list->Preset();
    EXPECT_TRUE(list->contents.empty() && list->alphas.empty() && list->distance.empty());
    Step();  // nothing left to move
}

}  // namespace hh::test
