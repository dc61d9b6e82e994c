/*
 * Checks the list of local rivals in two ways: the shipped file is loaded and its names are held
 * to the needs of the board, then small texts go through Parse to pin down what is accepted and
 * which reason a refusal gives. Both calls return an optional list and fill an error string. A
 * refusal names the rival by its position, counted from 1, and by its id once that is known to be
 * good.
 */
#include <gtest/gtest.h>

#include "game/services/LocalRivals.h"

namespace hh::test {

TEST(LocalRivals, TheShippedRivalsHaveANameOfTheirOwnInEachLanguage) {
    std::string error;
    auto rivals =
        LocalRivals::Load(std::string(HEXHUNT_SOURCE_DIR) + "/data/content/rivals.json", error);
    ASSERT_TRUE(rivals) << error;
    EXPECT_GE(rivals->size(), 5u) << "a board worth looking at";
    for (const LocalRival& r : *rivals) {
        EXPECT_NE(r.names.at("tr"), r.names.at("en"))
            << r.id << ": a Turkish player reads a Turkish name";
        EXPECT_EQ(r.names.at("tr").find('i'), std::string::npos)
            << r.id << ": upper case would drop its dot";
    }
}

TEST(LocalRivals, AListThatCannotBeShownIsRefusedWithItsReason) {
    // A valid name shared by several cases, so that the id, the score or the repetition is the one
    // thing wrong in them.
    const std::string en_tr = R"("name": {"en": "A", "tr": "B"})";
    struct Case {
        std::string text, reason;  // empty reason: accepted
    } cases[] = {
        {R"({"rivals": [{"id": "a_1", "score": 5, )" + en_tr + "}]}", ""},
        {R"({"rivals": [{"id": "a", "score": 5, "name": {"en": "A"}}]})",
         "rival 1: a: needs a name of 1 to 48 bytes in \"tr\""},
        {R"({"rivals": [{"id": "a", "score": 5, "name": {"en": "A", "tr": ""}}]})",
         "rival 1: a: needs a name"},
        {R"({"rivals": [{"id": "A b", "score": 5, )" + en_tr + "}]}", "rival 1: needs an id"},
        {R"({"rivals": [{"id": "a", "score": -1, )" + en_tr + "}]}", "rival 1: a: score must be"},
        {R"({"rivals": [{"id": "a", "score": 1.5, )" + en_tr + "}]}", "rival 1: a: score must be"},
        {R"({"rivals": [{"id": "a", "score": 1, )" + en_tr + R"(}, {"id": "a", "score": 2, )" +
             en_tr + "}]}",
         "rival 2: a comes twice"},
        {R"({"rivals": {}})", "not a list of rivals"},
        {"[1, 2", "not a list of rivals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto rivals = LocalRivals::Parse(c.text, error);
        EXPECT_EQ(rivals.has_value(), c.reason.empty());
        if (!c.reason.empty()) {
            // rfind with position 0 matches at the very start or not at all, so a case may give
            // just the beginning of the message.
            EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
        }
    }
}

}  // namespace hh::test
