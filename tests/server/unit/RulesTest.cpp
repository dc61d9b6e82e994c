/*
 * Unit tests of the server's rules that need no database or running server: judging scores,
 * merging saves and ledgers, refusing names, making and comparing secrets, and recognising
 * origins. Most of them run a table of inputs through one function and compare the outcome. The
 * merge test goes further, passing the result of Furthest on to Apply in the order in which a save
 * and its ledger build on each other.
 */
#include <gtest/gtest.h>

#include "src/CorsPolicy.h"
#include "src/NameRules.h"
#include "src/SaveMerge.h"
#include "src/ScoreRules.h"
#include "src/Secrets.h"

using namespace hhs;
using nlohmann::json;

TEST(ScoreRulesTest, AScoreNeverFallsAndGrowsAtMostAtThePace) {
    // The cases allow a rise of 20 plus one point for every 4 seconds since the last score: from
    // 10 after 40 seconds, 10 + 20 + 40 / 4 = 40 passes and 41 is too fast. A last score of -1
    // means none yet, and then 3000 is the most allowed. A negative elapsed time counts as zero,
    // so 30 still passes after -5 seconds.
    ScoreLimits limits{4, 20, 3000};
    using V = ScoreRules::Verdict;
    struct Case {
        long last;
        double elapsed;
        long score;
        V verdict;
    } cases[] = {
        {-1, 0, 3000, V::Accept}, {-1, 0, 3001, V::TooFast}, {10, 0, 9, V::Falls},
        {10, 0, 10, V::Same},     {10, 0, 30, V::Accept},    {10, 0, 31, V::TooFast},
        {10, 40, 40, V::Accept},  {10, 40, 41, V::TooFast},  {10, -5, 30, V::Accept},
        {0, 0, -1, V::Falls},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreRules::Judge(c.last, c.elapsed, c.score, limits), c.verdict)
            << c.last << "->" << c.score;
}

TEST(SaveMergeTest, TheFurthestOfEachPartIsKeptAndTheWalletOnlyByTheLedger) {
    json stored = {{"counters", {{"a", 5}, {"b", 2}}},
                   {"levels", {{"x", {{"progress", 3}}}, {"y", {{"progress", 1}}}}},
                   {"solved", {"1", "2"}},
                   {"wallet", {{"diamonds", 10}}},
                   {"language", "en"}};
    json sent = {{"counters", {{"a", 4}, {"b", 7}, {"c", 1}}},
                 {"levels", {{"x", {{"progress", 2}}}, {"y", {{"progress", 4}, {"found", {"W"}}}}}},
                 {"solved", {"2", "3"}},
                 {"wallet", {{"diamonds", 999}}},
                 {"language", "tr"}};
    json merged = SaveMerge::Furthest(stored, sent);
    EXPECT_EQ(merged["counters"], json({{"a", 5}, {"b", 7}, {"c", 1}}));
    EXPECT_EQ(merged["levels"]["x"]["progress"], 3);
    // Levels are compared one by one: x keeps the stored progress of 3 over 2, while y takes the
    // sent progress of 4 along with its found list.
    EXPECT_EQ(merged["levels"]["y"], json({{"progress", 4}, {"found", {"W"}}}));
    EXPECT_EQ(merged["solved"], json({"1", "2", "3"}));
    EXPECT_EQ(merged["wallet"]["diamonds"], 10);  // a wallet sent is not believed
    // A plain value such as the language has no furthest state, so the sent one wins.
    EXPECT_EQ(merged["language"], "tr");
    SaveMerge::Apply(merged,
                     {{"e1", "diamonds", -4}, {"e2", "hints", 2}, {"e3", "diamonds", -100}});
    // Diamonds go from 10 to 6 and then stop at 0 instead of falling to -94. Hints had no balance
    // and start from zero.
    EXPECT_EQ(merged["wallet"], json({{"diamonds", 0}, {"hints", 2}}));
}

TEST(SaveMergeTest, ALedgerOfTheWrongShapeIsRefused) {
    // In order: an object instead of an array, a fractional delta, an empty id, an item with a
    // capital letter, a delta out of range, and an id used twice.
    const char* bad[] = {
        R"({"id":"a"})",
        R"([{"id":"a","item":"diamonds","delta":1.5}])",
        R"([{"id":"","item":"d","delta":1}])",
        R"([{"id":"a","item":"Diamonds","delta":1}])",
        R"([{"id":"a","item":"d","delta":2000000000}])",
        R"([{"id":"a","item":"d","delta":1},{"id":"a","item":"d","delta":1}])",
    };
    for (const char* text : bad)
        EXPECT_THROW(SaveMerge::ParseLedger(json::parse(text)), std::invalid_argument) << text;
    EXPECT_EQ(
        SaveMerge::ParseLedger(json::parse(R"([{"id":"a-1_B","item":"spins","delta":-3}])")).size(),
        1u);
    // A null value, as for a save sent without a ledger, is an empty ledger and not an error.
    EXPECT_TRUE(SaveMerge::ParseLedger(json()).empty());
}

TEST(NameRulesTest, BlockedWordsAreFoundThroughCaseSpacesAndTurkishLetters) {
    NameRules rules({"badword", "şok"});
    EXPECT_EQ(rules.Refusal("Good Name"), "");
    EXPECT_NE(rules.Refusal("BADWORD"), "");
    EXPECT_NE(rules.Refusal("b4d w0rd badword"), "");
    EXPECT_NE(rules.Refusal("ŞOK 1"), "");
    EXPECT_NE(rules.Refusal("BADWORDINESS IS"), "");  // 15: long enough to hold it
    // The explicit length keeps the zero byte in the string; built from the literal alone it would
    // end after "ab".
    EXPECT_NE(rules.Refusal(std::string("ab\0c", 4)), "");
    EXPECT_NE(rules.Refusal("\xc3\x28\x41\x42"), "");  // broken UTF-8
    EXPECT_NE(rules.Refusal("\xc0\xaf\x41\x42"), "");  // an overlong form
    // The limit of 16 counts letters, not bytes, since each of these takes two bytes in UTF-8. The
    // next name has 17 and is refused.
    EXPECT_EQ(rules.Refusal("ğğğğğğğğğğğğğğğğ"), "");  // 16 letters, 32 bytes
    EXPECT_NE(rules.Refusal("ğğğğğğğğğğğğğğğğğ"), "");
}

TEST(SecretsTest, TokensAndCodesAreRandomAndOnlyTheirHashesCompare) {
    std::string a = Secrets::NewToken(), b = Secrets::NewToken();
    EXPECT_TRUE(Secrets::LooksLikeToken(a));
    EXPECT_NE(a, b);
    // The published SHA-256 test value for "abc", which pins both the algorithm and the lowercase
    // hex form.
    EXPECT_EQ(Secrets::Hash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_TRUE(Secrets::ConstantTimeEqual(Secrets::Hash(a), Secrets::Hash(a)));
    EXPECT_FALSE(Secrets::ConstantTimeEqual(Secrets::Hash(a), Secrets::Hash(b)));
    // Inputs of different length compare as unequal, even when one begins with the other.
    EXPECT_FALSE(Secrets::ConstantTimeEqual("abc", "abcd"));
    std::string code = Secrets::NewLinkCode();
    EXPECT_EQ(code.size(), 8u);
    EXPECT_EQ(code.find_first_of("01IO"), std::string::npos);
    // Length alone does not make a token: G is not a hexadecimal digit.
    EXPECT_FALSE(Secrets::LooksLikeToken(std::string(64, 'G')));
}

TEST(CorsPolicyTest, AnOriginIsNamedWhole) {
    struct Case {
        const char* origin;
        bool ok;
    } cases[] = {{"http://127.0.0.1:8040", true},
                 {"https://play.example.org", true},
                 {"http://localhost", true},
                 {"*", false},
                 {"http://127.0.0.1:8040/", false},
                 {"https://a.example/page", false},
                 {"ftp://a.example", false},
                 {"null", false},
                 {"", false},
                 {"http://a.example:123456", false}};
    for (const Case& c : cases) EXPECT_EQ(CorsPolicy::IsOrigin(c.origin), c.ok) << c.origin;
}
