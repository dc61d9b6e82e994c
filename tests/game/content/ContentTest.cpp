/*
 * Guards the puzzle content from the letter table up to the shipped careers. Small hives built by
 * hand show that each check accepts good content and names the fault in bad content; the same
 * checks then run over the real career file. Tiles are written row_column, and a hive's tile
 * string and its letter list run in parallel, so the order in which both are filled matters. Tests
 * that read the letter code open a Session first so that nothing carries over from an earlier
 * test.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Session.h"
#include "game/content/CareerLoader.h"
#include "game/content/ContentChecks.h"
#include "game/content/LetterCode.h"
#include "game/puzzle/TileDirection.h"
#include "game/state/ContentGetter.h"
#include "game/state/DeviceFacts.h"
#include "game/state/RunCounters.h"

namespace hh::test {

namespace {
/// The number of an English letter in the letter code.
int LetterNumber(const std::string& letter) {
    // The table is looked up only after the device facts are set up. A letter that is not in it
    // gives 0, which is no letter's number, as numbers start at 1.
    DeviceFacts::EnsureInitialized();
    for (auto& [n, l] : LetterCode::encodedEN())
        if (l == letter) return n;
    return 0;
}
}  // namespace

TEST(LetterCodeTable, EveryNumberDecodesToOneLetterOfTheAlphabetOnce) {
    Session session;  // the letter code and the device facts read afresh
    // Turkish has 32 because its 29 letters are joined by Q, W and X, which the list further down
    // looks for as well.
    const std::pair<const char*, int> languages[] = {{"en", 26}, {"tr", 32}};
    for (auto [lang, count] : languages) {
        std::set<std::string> seen;
        for (int n = 1; n <= count; ++n) {
            std::string letter = LetterCode::EncodedLetter(n, lang);
            EXPECT_FALSE(letter.empty()) << lang << " " << n;
            EXPECT_TRUE(seen.insert(letter).second) << lang << " letter " << letter << " twice";
        }
        EXPECT_EQ(int(seen.size()), count);
        // A number past the end throws, while an unknown language, as in the last line of this
        // test, quietly gives an empty string.
        EXPECT_THROW(LetterCode::EncodedLetter(count + 1, lang), std::out_of_range);
    }
    for (const char* turkish : {"Ç", "Ğ", "I", "İ", "Ö", "Ş", "Ü", "Q", "W", "X"}) {
        bool found = false;
        for (auto& [n, l] : LetterCode::encodedTR()) found = found || l == turkish;
        EXPECT_TRUE(found) << turkish;
    }
    EXPECT_EQ(LetterCode::EncodedLetter(1, "de"), "");
}

TEST(LetterCodeTable, NumberMapsAreReadByPositionNotByKey) {
    // The keys are never read: the first value is number 1 whatever its key says.
    std::map<int, std::string> en, tr;
    std::string error;
    // Both levels go by position: the first object fills English although it is called "x", and
    // "9" comes before "1", so B is number 1. A reader that sorted the keys would put A first.
    ASSERT_TRUE(LetterCode::Fill(R"({"x": {"letters": {}, "numbers": {"9": "B", "1": "A"}},
                                     "y": {"letters": {}, "numbers": {"5": "Ç"}}})",
                                 en, tr, error))
        << error;
    EXPECT_EQ(en.at(1), "B");
    EXPECT_EQ(en.at(2), "A");
    EXPECT_EQ(tr.at(1), "Ç");
    // One language alone is refused, as is text that is not JSON.
    EXPECT_FALSE(LetterCode::Fill(R"({"en": {"letters": {}}})", en, tr, error));
    EXPECT_FALSE(LetterCode::Fill("not json", en, tr, error));
}

// The arguments are the later tile, then the earlier one. With rows counted downwards the codes
// are 0 down-left, 1 down, 2 down-right, 3 up-left, 4 up and 5 up-right, so opposite directions
// add up to 5.
TEST(DirectionCodes, FromTheEarlierTileToTheLaterOne) {
    struct Case {
        const char *current, *before;
        int code;
    };
    // The same change of numbers can mean different directions, as odd columns sit half a tile
    // lower: 2_2 to 2_3 is down-right (2), but 2_3 to 2_4 is up-right (5).
    const Case cases[] = {
        {"2_3", "2_2", 2}, {"2_4", "2_3", 5}, {"3_4", "2_3", 2}, {"1_3", "2_2", 5},
        {"1_2", "2_2", 4}, {"3_2", "2_2", 1}, {"2_2", "2_3", 3}, {"2_4", "2_5", 3},
        {"3_1", "2_2", 0}, {"1_1", "2_2", 3}, {"2_2", "2_1", 5}, {"2_1", "2_2", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TileDirection::Between(c.current, c.before), c.code)
            << c.before << " -> " << c.current;
    // A tile name without its underscore is an error, not a direction.
    EXPECT_THROW(TileDirection::Between("22", "2_2"), std::invalid_argument);
}

TEST(NeighbourTable, FollowsTheColumnsOfTheHexGrid) {
    using P = std::vector<std::pair<int, int>>;
    // From odd column 3 the side neighbours are in the same row and the next one, 3 and 4; from
    // even column 2 they are in the row before and the same row, 2 and 3. The order of the list is
    // checked too.
    EXPECT_EQ(ContentChecks::Neighbours(3, 3), (P{{2, 3}, {4, 3}, {3, 2}, {3, 4}, {4, 2}, {4, 4}}));
    EXPECT_EQ(ContentChecks::Neighbours(3, 2), (P{{2, 2}, {4, 2}, {2, 1}, {2, 3}, {3, 1}, {3, 3}}));
    // Tiles off the grid are left out: the corner keeps three, and 5_4 loses only the one below
    // it, as the rows end at 5.
    EXPECT_EQ(ContentChecks::Neighbours(1, 1), (P{{2, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(ContentChecks::Neighbours(5, 4).size(), 5u);
    EXPECT_TRUE(ContentChecks::AreNeighbours("2_2", "1_3"));
    // 2_2 is in an even column, so in column 3 it touches rows 1 and 2 but not row 3.
    EXPECT_FALSE(ContentChecks::AreNeighbours("2_2", "3_3"));
}

TEST(CareerFile, TheShippedContentLoadsAndKeepsEveryRule) {
    std::string error;
    auto info = CareerLoader::LoadFile(
        std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json", error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->careerEN.categories.size(), 1500u);
    EXPECT_EQ(info->careerTR.categories.size(), 1500u);
    // Limits the printed problems so that a badly broken file does not flood the log. One printed
    // problem is enough to fail the test.
    int shown = 0;
    for (const std::string& p : ContentChecks::CheckCareerForPlay(info->careerEN, "en"))
        if (shown++ < 20) ADD_FAILURE() << "en " << p;
    for (const std::string& p : ContentChecks::CheckCareerForPlay(info->careerTR, "tr"))
        if (shown++ < 40) ADD_FAILURE() << "tr " << p;
}

TEST(CareerFile, ThePlayChecksCatchWhatTheGameWouldNot) {
    Session session;  // the letter code and the device facts read afresh
    // CAT and ACT over the same three tiles: ACT can also be spelled on CAT's tiles.
    HiveContent hive;
    // The nth tile of the string holds the nth letter: 2_2 is C, 3_2 is A and 4_2 is T.
    hive.hiveString = "2_2-3_2-4_2";
    hive.letters = {LetterNumber("C"), LetterNumber("A"), LetterNumber("T")};
    hive.words = {{1, "2_2-3_2-4_2", "CAT"}};
    EXPECT_TRUE(ContentChecks::CheckHiveForPlay(hive, "en").empty());
    // Add a second C next to A: "CAT" now has two paths.
    hive.hiveString += "-3_1-2_1";
    hive.letters.push_back(LetterNumber("C"));
    hive.letters.push_back(LetterNumber("O"));
    hive.words.push_back({2, "3_1-2_1", "CO"});
    auto problems = ContentChecks::CheckHiveForPlay(hive, "en");
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("2 paths"), std::string::npos) << problems[0];
    // Two tiles apart: not one patch.
    HiveContent split;
    // Each word is sound by itself, as 1_1 touches 1_2 and 5_5 touches 4_5. Just one problem is
    // expected, the gap between the pairs.
    split.hiveString = "1_1-1_2-5_5-4_5";
    split.letters = {LetterNumber("A"), LetterNumber("T"), LetterNumber("B"), LetterNumber("E")};
    split.words = {{1, "1_1-1_2", "AT"}, {2, "5_5-4_5", "BE"}};
    problems = ContentChecks::CheckHiveForPlay(split, "en");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("one patch"), std::string::npos);
}

TEST(CareerFile, MalformedContentIsRefusedWithTheFileThePlaceAndTheProblem) {
    // Each message gives the path down to the bad value, with list places counted from 0. The
    // malformed cases still carry both careers, since a missing one is an error of its own, as the
    // second case shows.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {R"({"careerEN": {"categories": [], "levels": []}})", "needs both careerEN and careerTR"},
        {R"({"careerEN": {"levels": [{"levelID": 1, "hives": [{"letters": [1, "x"]}]}]}, "careerTR": {}})",
         "careerEN levels[0] hives[0] letters: expected a whole number"},
        {R"({"careerTR": {"categories": [{"id": "7"}]}, "careerEN": {}})",
         "careerTR categories[0] id: expected a whole number"},
        {R"({"careerEN": {"levels": [{"hives": [{"words": [{"answer": 3}]}]}]}, "careerTR": {}})",
         "careerEN levels[0] hives[0] words[0] answer: expected a string"},
    };
    for (auto [json, expected] : cases) {
        std::string error;
        EXPECT_FALSE(CareerLoader::Parse(json, "career.json", error)) << json;
        EXPECT_NE(error.find("career.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(expected), std::string::npos) << "got: " << error;
    }
    std::string error;
    EXPECT_FALSE(CareerLoader::LoadFile("/no/such/career.json", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

TEST(CareerFile, ChecksNameWhatIsWrongWithAHive) {
    Session session;  // the letter code and the device facts read afresh
    HiveContent hive;
    hive.hiveString = "2_2-3_2-3_3";
    hive.letters = {LetterNumber("F"), LetterNumber("I"), LetterNumber("G")};
    hive.words = {{1, "2_2-3_2-3_3", "FIG"}};
    EXPECT_TRUE(ContentChecks::CheckHive(hive, "en").empty());
    // The tiles are the right ones in the wrong order, so only the step between them can be at
    // fault.
    hive.words[0].answer = "2_2-3_3-3_2";  // 2_2 and 3_3 do not touch
    auto problems = ContentChecks::CheckHive(hive, "en");
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("not neighbours"), std::string::npos) << problems[0];
    // The good path comes back before the word is changed, so that one problem remains: the third
    // tile, 3_3, holds G where FIT needs T.
    hive.words[0].answer = "2_2-3_2-3_3";
    hive.words[0].answerDecoded = "FIT";
    problems = ContentChecks::CheckHive(hive, "en");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("decodes to \"G\""), std::string::npos) << problems[0];
}

}  // namespace hh::test

namespace hh::test {

TEST(ContentHolder, TheOtherLanguagesCareerIsReadOnceWhenFirstAskedFor) {
    ContentGetter getter;
    getter.gameData.careerEN.levels.resize(3);  // the language the game started in
    std::vector<std::string> reads;
    bool readable = false;
    // Stands in for the file reader: it notes each language asked for and fails until readable is
    // set. It captures by reference, so the copy given to the second getter adds to the same list.
    getter.loadCareer = [&](const std::string& language, CareerContent& into) {
        reads.push_back(language);
        if (readable) into.levels.resize(5);
        return readable;
    };
    EXPECT_EQ(getter.EnsureCareer("en")->levels.size(), 3u);
    EXPECT_TRUE(reads.empty()) << "a career that is there is not read again";
    EXPECT_EQ(getter.EnsureCareer("de"), nullptr);
    EXPECT_TRUE(reads.empty()) << "no career for another language";
    // A career that cannot be read stays empty and is not tried on every frame.
    EXPECT_TRUE(getter.EnsureCareer("tr")->levels.empty());
    // The file could be read now, but the failed attempt is remembered: the career stays empty and
    // no second read is noted.
    readable = true;
    EXPECT_TRUE(getter.EnsureCareer("tr")->levels.empty());
    EXPECT_EQ(reads, (std::vector<std::string>{"tr"}));
    // The memory of a failed read belongs to one getter, so a new one tries again and succeeds.
    // Its second call is answered without a read, which leaves two entries in all.
    ContentGetter fresh;
    fresh.loadCareer = getter.loadCareer;
    EXPECT_EQ(fresh.EnsureCareer("tr")->levels.size(), 5u);
    EXPECT_EQ(fresh.EnsureCareer("tr")->levels.size(), 5u);
    EXPECT_EQ(reads, (std::vector<std::string>{"tr", "tr"}));
}

}  // namespace hh::test

namespace hh::test {

TEST(CareerFile, APalindromeIsOneWayToFindItsWordAlongItsPathOrItsReverse) {
    Session session;  // the letter code and the device facts read afresh
    // KAYAK down column 1 and NOON down column 2: each reads the same from either end.
    HiveContent hive;
    hive.hiveString = "1_1-2_1-3_1-4_1-5_1-1_2-2_2-3_2-4_2";
    for (const char* l : {"K", "A", "Y", "A", "K", "N", "O", "O", "N"})
        hive.letters.push_back(LetterNumber(l));
    hive.words = {{1, "1_1-2_1-3_1-4_1-5_1", "KAYAK"}, {2, "1_2-2_2-3_2-4_2", "NOON"}};
    // KAYAK can be walked from either end, which would make two walks, but both cover the same
    // path and count once.
    EXPECT_EQ(ContentChecks::SpellingPaths(hive, "KAYAK", "en"), 1);
    EXPECT_EQ(ContentChecks::SpellingPaths(hive, "NOON", "en"), 1);
    EXPECT_TRUE(ContentChecks::CheckHiveForPlay(hive, "en").empty());
    // NOON again down column 4: a second path, no reverse of the first, makes it two ways.
    hive.hiveString += "-1_4-2_4-3_4-4_4";
    for (const char* l : {"N", "O", "O", "N"}) hive.letters.push_back(LetterNumber(l));
    EXPECT_EQ(ContentChecks::SpellingPaths(hive, "NOON", "en"), 2);

    struct Case {
        const char *answer, *traced;
        bool same;
    };
    // A trace must follow the answer forwards or backwards in full. The same tiles in another
    // order, a part of the path and an empty trace all fail.
    const Case cases[] = {
        {"1_1-2_1-3_1", "1_1-2_1-3_1", true},
        {"1_1-2_1-3_1", "3_1-2_1-1_1", true},
        {"1_1-2_1-3_1", "2_1-1_1-3_1", false},
        {"1_1-2_1-3_1", "1_1-2_1", false},
        {"1_1-2_1-3_1", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContentChecks::TracesWord(c.answer, c.traced), c.same) << c.traced;
    EXPECT_TRUE(ContentChecks::IsPalindrome(ContentChecks::LettersOf("KAYAK")));
    EXPECT_TRUE(ContentChecks::IsPalindrome(ContentChecks::LettersOf("KEK")));
    EXPECT_FALSE(ContentChecks::IsPalindrome(ContentChecks::LettersOf("KAYAKS")));
    // One letter reads the same both ways but does not count as a palindrome.
    EXPECT_FALSE(ContentChecks::IsPalindrome(ContentChecks::LettersOf("A")));
}

}  // namespace hh::test

namespace hh::test {

TEST(CareerFile, TheShippedCareersKeepQuestionsApartAndAskLongerWordsLate) {
    std::string error;
    auto info = CareerLoader::LoadFile(
        std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json", error);
    ASSERT_TRUE(info) << error;
    for (auto [career, language] :
         {std::pair{&info->careerEN, "en"}, std::pair{&info->careerTR, "tr"}}) {
        // The late figures take in the levels from 1001 on; the shortest return covers the whole
        // career.
        CareerFigures f = ContentChecks::FiguresOf(*career, 1001);
        EXPECT_GE(f.shortestReturn, 150) << language << ": a question comes back too soon";
        EXPECT_GE(f.lateMeanLength, 5.8) << language;
        EXPECT_GE(f.lateLongShare, 0.25) << language;
    }
}

TEST(CareerFile, TheFiguresCountReturnsRepeatsAndLateLengths) {
    CareerContent career;
    // Adds a level of one hive under a question. The tile paths stay empty, as the figures here
    // need only the questions and the words.
    auto level = [&](int id, const char* question, std::vector<std::string> words) {
        HiveContent hive;
        for (auto& w : words) hive.words.push_back({int(hive.words.size()) + 1, "", w});
        career.categories.push_back({id, question});
        career.levels.push_back({id, {hive}});
    };
    level(1, "Fruits", {"FIG", "PEAR"});
    level(2, "Trees", {"OAK"});
    level(3, "Fruits", {"PEAR"});           // every answer asked before under Fruits
    level(4, "Fruits", {"FIG", "QUINCE"});  // QUINCE is new
    // Fruits is asked at levels 1, 3 and 4, so the gaps are 2 and 1 and the shortest return is 1.
    // Level 3 is the only repeat, because level 4 brings QUINCE.
    CareerFigures f = ContentChecks::FiguresOf(career, 3);
    EXPECT_EQ(f.questions, 2);
    EXPECT_EQ(f.mostUses, 3);
    EXPECT_EQ(f.shortestReturn, 1);
    EXPECT_EQ(f.repeatedLevels, 1);
    // Late starts at level 3, so PEAR, FIG and QUINCE count: 13 letters over 3 words. The long
    // share of 0 shows that six letters are not yet long.
    EXPECT_DOUBLE_EQ(f.lateMeanLength, (4 + 3 + 6) / 3.0);
    EXPECT_DOUBLE_EQ(f.lateLongShare, 0.0);
}

}  // namespace hh::test
