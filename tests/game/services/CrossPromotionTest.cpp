/*
 * Checks which app ids count as plain: letters, digits, underscores and inner dots pass, while an
 * empty id, a leading dot, separators, blanks, shell signs and non-ASCII letters do not.
 */
#include <gtest/gtest.h>

#include "game/services/CrossPromotion.h"

namespace hh::test {

TEST(CrossPromotion, AppIdsArePlainPackageNames) {
    struct Case {
        const char* id;
        bool plain;
    } cases[] = {{"hexsudoku", true},   {"word_fall.v2", true}, {"Game2", true}, {"", false},
                 {".hidden", false},    {"../x", false},        {"a/b", false},  {"a b", false},
                 {"x;rm -rf ~", false}, {"tr\xC3\xBC", false},  {"a\\b", false}, {"a!b", false}};
    for (const Case& c : cases) EXPECT_EQ(CrossPromotion::IsPlainAppId(c.id), c.plain) << c.id;
}

}  // namespace hh::test
