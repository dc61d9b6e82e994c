#include "engine/core/Screen.h"
#include "game/state/DeviceFacts.h"
#include "game/ui/PageSlider.h"
#include "game/ui/PageSliderScroll.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {

/// Three pages on a 720-wide screen (a swipe counts past 240); each page button shows its
/// page, hides the others and tells the slider, as the scene binds them.
class PageSliderTest : public SceneTest {
protected:
    PageSliderTest() {
        DeviceFacts::screenWidth() = 720;
        GameObject* canvas = MakeCanvas();
        GameObject* root = MakeRect(canvas, "Pager", {720, 1280});
        slider = root->AddComponent<PageSlider>();
        for (int i = 0; i < 3; ++i) {
            GameObject* page = MakeRect(root, "Page" + std::to_string(i), {720, 1280});
            page->AddComponent<Image>();
            page->AddComponent<PageSliderScroll>()->pageIndex = i;
            page->SetActive(i == 0);
            pages.push_back(page);
            auto* button = root->AddChild("Show" + std::to_string(i))->AddComponent<Button>();
            button->onClick.AddListener([this, i] {
                ++pressed[size_t(i)];
                for (int k = 0; k < 3; ++k) pages[size_t(k)]->SetActive(k == i);
                slider->ChangePage(i);
            });
            slider->changers.emplace_back(button);
        }
        Step();
    }
    ~PageSliderTest() override { DeviceFacts::screenWidth() = 0; }
    /// A finger drags across the screen from x0 to x1 (world pixels) and lifts.
    void Swipe(float x0, float x1) {
        scene.PushInput({InputEvent::Type::PointerDown, 0, {x0, 0}});
        Step();
        for (int s = 1; s <= 5; ++s) {
            scene.PushInput({InputEvent::Type::PointerMove, 0, {x0 + (x1 - x0) * float(s) / 5, 0}});
            Step();
        }
        scene.PushInput({InputEvent::Type::PointerUp, 0, {x1, 0}});
        Step();
    }
    int Shown() const {
        for (int i = 0; i < 3; ++i)
            if (pages[size_t(i)]->activeSelf()) return i;
        return -1;
    }
    PageSlider* slider = nullptr;
    std::vector<GameObject*> pages;
    int pressed[3] = {0, 0, 0};
};

}  // namespace

TEST_F(PageSliderTest, ASwipePastAThirdOfTheScreenSnapsToTheNextPageAndStopsAtTheEnds) {
    EXPECT_FLOAT_EQ(slider->swipeThreshold, 240);
    const struct {
        float from, to;
        int page;
    } swipes[] = {
        {100, -100, 0},                  // 200: shorter than a third
        {150, -150, 1},                  // left: the next page
        {150, -150, 2}, {150, -150, 2},  // past the last page: stays, nothing pressed
        {-200, 200, 1},                  // right: the page before
        {-200, 200, 0}, {-200, 200, 0},  // before the first: stays
    };
    for (const auto& s : swipes) {
        Swipe(s.from, s.to);
        EXPECT_EQ(slider->currentPage, s.page) << s.from << " -> " << s.to;
        EXPECT_EQ(Shown(), s.page) << s.from << " -> " << s.to;
    }
    EXPECT_EQ(pressed[2], 1) << "a swipe beyond the last page presses nothing";
    EXPECT_EQ(pressed[0], 1);
}

TEST_F(PageSliderTest, OnAWindowWiderThanTheGamesColumnAThirdOfTheColumnCounts) {
    DeviceFacts::screenWidth() = 1600;
    Screen::Set(1600, 900);  // the column is 720 x 900 / 1280 = 506 wide
    Swipe(100, -100);
    EXPECT_FLOAT_EQ(slider->swipeThreshold, 168);
    EXPECT_EQ(slider->currentPage, 1)
        << "200 is past a third of the column, far from a third of the window";
    Screen::Set(720, 1280);
}

TEST_F(PageSliderTest, ShowingAPageOrTappingItsButtonKeepsTheSliderInStep) {
    slider->changers[2]->Press();
    EXPECT_EQ(slider->currentPage, 2);
    pages[2]->SetActive(false);
    pages[1]->SetActive(true);  // shown some other way
    EXPECT_EQ(slider->currentPage, 1);
    Step();  // drawn, so the finger finds it
    Swipe(-200, 200);
    EXPECT_EQ(Shown(), 0);
}

}  // namespace hh::test
