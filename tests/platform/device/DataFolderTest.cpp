/*
 * Runs pairs of data-home and home values through DefaultPathFor and compares the folder each pair
 * gives.
 */
#include <gtest/gtest.h>

#include "platform/device/DataFolder.h"

namespace hh::test {

TEST(DataFolder, ThePlayersDataGoesToTheXdgDataFolder) {
    // An unset, empty or relative first value falls back to the home folder; without a home
    // either, the path starts at the current folder.
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/home/ada/.data", "/home/ada", "/home/ada/.data/hexhunt"},
        {nullptr, "/home/ada", "/home/ada/.local/share/hexhunt"},
        {"", "/home/ada", "/home/ada/.local/share/hexhunt"},
        {"relative/data", "/home/ada", "/home/ada/.local/share/hexhunt"},  // not absolute: ignored
        {nullptr, nullptr, "./.local/share/hexhunt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DataFolder::DefaultPathFor(c.xdgDataHome, c.home), c.expected);
    }
}

}  // namespace hh::test
