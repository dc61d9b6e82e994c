/*
 * Checks where the tutorial bubble is put when parts of the area are taken, as a table of wanted
 * and expected anchors for one bubble and one area.
 */
#include <gtest/gtest.h>

#include "game/tutorial/BubblePlacement.h"

namespace hh::test {

namespace {

// A bubble 200 x 100 around its centre in a 400 x 1000 area whose origin is its bottom left.
constexpr Rect bubble{-100, -50, 200, 100};
// With a bubble of 200 x 100 around its anchor, the anchor can lie between 100 and 300 across and
// between 50 and 950 up.
constexpr Rect area{0, 0, 400, 1000};

struct Case {
    const char* what;
    Vec2 wanted;
    std::vector<Rect> keepClear, avoid;
    Vec2 expected;
};

}  // namespace

TEST(BubblePlacement, TheBubbleTakesTheClearSpotNearestItsAnchorOrCoversTheLeastItCan) {
    const Rect band{0, 400, 400, 200};  // across the whole width, 400 to 600 high
    // The band ends at 600, so from 580 the nearest clear anchor is 600 + 50 = 650, against 400 -
    // 50 = 350 below. Touching edges do not count as covering: at 650 the bubble fills 600 to 700,
    // right between the band and the avoided part.
    const Case cases[] = {
        {"a clear anchor is kept", {200, 800}, {band}, {}, {200, 800}},
        {"covered, it moves to the nearer side of what is in the way",
         {200, 580},
         {band},
         {},
         {200, 650}},
        {"from below the middle, to below", {200, 420}, {band}, {}, {200, 350}},
        {"what it keeps clear counts before what it avoids",
         {200, 800},
         {band},
         {{0, 700, 400, 300}},
         {200, 650}},
        {"with no clear spot it covers the least", {200, 500}, {{0, 0, 400, 960}}, {}, {200, 950}},
        {"it stays inside the area", {390, 990}, {}, {}, {300, 950}},
        {"a column beside is taken where its own is covered",
         {100, 500},
         {{0, 0, 190, 1000}},
         {},
         {300, 500}},
    };
    for (const Case& c : cases) {
        Vec2 at = BubblePlacement::Fit(bubble, c.wanted, area, c.keepClear, c.avoid);
        EXPECT_NEAR(at.x, c.expected.x, 0.01f) << c.what;
        EXPECT_NEAR(at.y, c.expected.y, 0.01f) << c.what;
    }
}

}  // namespace hh::test
