/*
 * Checks that a window place survives writing and parsing, and that text with wrong field counts,
 * non-numbers, a flag of 2 or sizes out of range is refused.
 */
#include <gtest/gtest.h>

#include "app/WindowPlace.h"

namespace hh::test {

TEST(WindowPlace, ReadsBackWhatItWritesWithinTheWindowLimits) {
    WindowPlace p{120, -40, 720, 1280, true};
    EXPECT_EQ(p.Serialize(), "120,-40,720,1280,1");
    EXPECT_EQ(WindowPlace::Parse(p.Serialize()), p);
    for (const char* bad : {"", "1,2,3,4", "1,2,540,960,2", "1,2,50,960,0", "1,2,540,99999,0", "a,2,540,960,0",
                            "1,2,540,960,0,", "1,,540,960,0"})
        EXPECT_FALSE(WindowPlace::Parse(bad)) << bad;
}

}  // namespace hh::test
