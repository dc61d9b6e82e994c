#include <gtest/gtest.h>

#include <vector>

#include "app/WindowPlace.h"

namespace hh::test {

TEST(WindowPlace, ReadsBackWhatItWritesWithinTheWindowLimits) {
    WindowPlace p{120, -40, 720, 1280, true};
    EXPECT_EQ(p.Serialize(), "120,-40,720,1280,1");
    EXPECT_EQ(WindowPlace::Parse(p.Serialize()), p);
    for (const char* bad : {"", "1,2,3,4", "1,2,540,960,2", "1,2,50,960,0", "1,2,540,99999,0",
                            "a,2,540,960,0", "1,2,540,960,0,", "1,,540,960,0"})
        EXPECT_FALSE(WindowPlace::Parse(bad)) << bad;
}

TEST(WindowPlace, APlaceOffEveryDisplayIsBroughtOntoOneAndASizeTooLargeReduced) {
    using Area = WindowPlace::Area;
    const std::vector<Area> one{{0, 0, 1920, 1040}};  // a panel takes the bottom 40
    const std::vector<Area> two{{0, 0, 1920, 1040},
                                {1920, -200, 1280, 984}};  // a second one to the right, higher
    struct Case {
        WindowPlace kept;
        const std::vector<Area>& displays;
        WindowPlace expected;
    } cases[] = {
        {{5000, 5000, 540, 960, false}, one, {1380, 80, 540, 960, false}},
        {{-3000, -3000, 540, 960, false}, one, {0, 0, 540, 960, false}},
        {{100, 50, 540, 960, true}, one, {100, 50, 540, 960, true}},     // on it already: as it was
        {{100, 500, 540, 960, false}, one, {100, 80, 540, 960, false}},  // half off the bottom
        {{10, 10, 4000, 3000, false}, one, {0, 0, 1920, 1040, false}},   // larger than the display
        {{2000, -100, 540, 960, false},
         two,
         {2000, -176, 540, 960, false}},  // on the second, its foot off it
        {{3500, 900, 540, 960, false}, two, {2660, -176, 540, 960, false}},  // nearest: the second
        {{2147483000, 2147483000, 540, 960, false}, two, {2660, -176, 540, 960, false}},
        {{-2147483000, 500, 540, 960, false}, two, {0, 80, 540, 960, false}},
        {{5000, 5000, 540, 960, false}, {}, {5000, 5000, 540, 960, false}},  // no display known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept.Serialize());
        EXPECT_EQ(c.kept.Within(c.displays).Serialize(), c.expected.Serialize());
    }
}

}  // namespace hh::test
