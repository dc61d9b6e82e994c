/*
 * Checks two ways of centring items on a reference 655 wide: side padding worked out for a
 * horizontal row, and a single element moved to the left offset that centres it. The row is built
 * detached, given its items and its reference, and only then attached, since the padding is worked
 * out when the row becomes active. Hiding and showing the row is how the tests ask for another
 * attempt.
 */
#include "engine/ui/Layout.h"
#include "game/ui/LayoutPaddingSetter.h"
#include "game/ui/ReferenceCentering.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {

class PaddingTest : public SceneTest {
protected:
    PaddingTest() {
        canvas = MakeCanvas();
        reference = MakeRect(canvas, "Reference", {655, 400});
    }
    /// A row with `items` items 300 wide, 20 apart.
    LayoutPaddingSetter* MakeRow(int items) {
        auto row = GameObject::Create("Row");
        row->AddComponent<HorizontalLayoutGroup>()->spacing = 20;
        for (int i = 0; i < items; ++i)
            row->AddChild("Item" + std::to_string(i))->transform().setSizeDelta({300, 100});
        auto* setter = row->AddComponent<LayoutPaddingSetter>();
        // The reference has to be set before Attach: the first test expects isSet as soon as
        // MakeRow returns, with no Step between.
        setter->canvas = reference;
        canvas->Attach(std::move(row));
        return setter;
    }
    GameObject *canvas, *reference;
};

}  // namespace

TEST_F(PaddingTest, ARowIsPaddedSoItsEndItemsCanSitCentredOnce) {
    LayoutPaddingSetter* setter = MakeRow(3);
    auto* hlg = setter->gameObject()->GetComponent<HorizontalLayoutGroup>();
    EXPECT_TRUE(setter->isSet);
    EXPECT_EQ(setter->hlgSpace, 20);
    EXPECT_EQ(setter->elementWidth, 300);
    EXPECT_EQ(setter->space, 177) << "(655 - 300) / 2 in whole pixels";
    EXPECT_FLOAT_EQ(hlg->padding.left, 177);
    EXPECT_FLOAT_EQ(hlg->padding.right, 177);
    // A fresh calculation would now give (655 - 100) / 2 = 277, so 177 after the row is shown
    // again means the first result was kept.
    setter->gameObject()->GetChild(0)->transform().setSizeDelta({100, 100});
    setter->gameObject()->SetActive(false);
    setter->gameObject()->SetActive(true);
    EXPECT_EQ(setter->space, 177) << "worked out once";
}

TEST_F(PaddingTest, AnEmptyRowWaitsUntilItIsShownWithItems) {
    LayoutPaddingSetter* setter = MakeRow(0);
    EXPECT_FALSE(setter->isSet);
    GameObject* row = setter->gameObject();
    row->SetActive(false);
    row->SetActive(true);
    EXPECT_FALSE(setter->isSet);
    // Adding the item works nothing out by itself; the next showing does, with (655 - 255) / 2 =
    // 200.
    row->AddChild("Late")->transform().setSizeDelta({255, 100});
    row->SetActive(false);
    row->SetActive(true);
    EXPECT_TRUE(setter->isSet);
    EXPECT_EQ(setter->space, 200);
}

TEST_F(PaddingTest, ASingleElementIsCentredInItsReference) {
    GameObject* element = MakeRect(canvas, "Element", {301, 50}, {0, 37});
    auto* centre = element->AddComponent<ReferenceCentering>();
    centre->canvas = reference;
    centre->elementWidth = 301;
    Step();
    EXPECT_EQ(element->transform().anchoredPosition(), (Vec2{177, 37}))
        << "(655 - 301) / 2, y kept";
}

}  // namespace hh::test
