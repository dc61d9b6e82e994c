#include <gtest/gtest.h>

#include "game/text/Utf8.h"

namespace hh::test {

// ß and ÿ stay: they have no single upper-case letter in Latin-1.
TEST(Utf8, UpperCaseIgnoresTheLanguage) {
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"Ayşe Işık", "AYŞE IŞIK"},
        {"ığdır", "IĞDIR"},
        {"çöü", "ÇÖÜ"},
        {"İstanbul", "İSTANBUL"},
        {"éßÿ", "Éßÿ"},
        {"łódź", "ŁÓDŹ"},
        {"", ""},
        {"ab\xFF"
         "c",
         "AB\xFF"
         "C"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::ToUpperInvariant(c.in), c.out) << c.in;
}

}  // namespace hh::test
