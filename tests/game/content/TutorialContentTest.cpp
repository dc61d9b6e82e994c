#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/CareerLoader.h"
#include "game/content/ContentChecks.h"
#include "game/state/DeviceFacts.h"

namespace hh::test {

// The tutorial content keeps every rule of the career's content, and holds what the
// guidance counts on: level 1 makes no step of its own (its step would come before the
// opening one), levels with IDs 2 and 3, hive changes, and only words with the ids 3 and
// 4, whose discovery re-aims the hand at what is left.
TEST(TutorialFile, BothLanguagesKeepTheCareersRulesAndWhatTheGuidanceCountsOn) {
    DeviceFacts::EnsureInitialized();
    std::string error;
    auto info = CareerLoader::LoadFile(
        std::string(HEXHUNT_SOURCE_DIR) + "/data/content/tutorial.json", error);
    ASSERT_TRUE(info) << error;
    const std::pair<const char*, const CareerContent*> languages[] = {{"en", &info->careerEN},
                                                                      {"tr", &info->careerTR}};
    for (auto [language, career] : languages) {
        SCOPED_TRACE(language);
        for (const std::string& p : ContentChecks::CheckCareer(*career, language))
            ADD_FAILURE() << p;
        for (const std::string& p : ContentChecks::CheckCareerForPlay(*career, language))
            ADD_FAILURE() << p;
        ASSERT_EQ(career->categories.size(), 4u);
        std::vector<int> ids, hives;
        for (const QuestionContent& c : career->categories) {
            ids.push_back(c.id);
            auto level = std::find_if(career->levels.begin(), career->levels.end(),
                                      [&](const LevelContent& l) { return l.levelID == c.id; });
            ASSERT_NE(level, career->levels.end());
            hives.push_back(int(level->hives.size()));
            for (const HiveContent& h : level->hives)
                for (const WordContent& w : h.words)
                    EXPECT_TRUE(w.id == 3 || w.id == 4) << w.answerDecoded << " has id " << w.id;
        }
        // The guidance's steps 3 to 9 come from: level ID 2 (4), ID 3 (5), a hive change (7), a
        // hive change (9).
        EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(hives, (std::vector<int>{1, 1, 2, 2}));
    }
}

namespace {
/// A career of one-hive levels, each a question and its words (paths play no part here).
CareerContent Career(const std::vector<std::pair<std::string, std::vector<std::string>>>& levels) {
    CareerContent career;
    for (const auto& [question, words] : levels) {
        int id = int(career.categories.size()) + 1;
        career.categories.push_back({id, question});
        HiveContent hive;
        for (const std::string& w : words)
            hive.words.push_back({int(hive.words.size()) + 3, "", w});
        career.levels.push_back({id, {hive}});
    }
    return career;
}
}  // namespace

// Right after the tutorial the career must not seem to replay it.
TEST(TutorialFile, NoTutorialLevelAsksOrHoldsWhatTheCareersOpeningLevelsDo) {
    std::string error;
    auto tutorial = CareerLoader::LoadFile(
        std::string(HEXHUNT_SOURCE_DIR) + "/data/content/tutorial.json", error);
    ASSERT_TRUE(tutorial) << error;
    auto career = CareerLoader::LoadFile(
        std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json", error);
    ASSERT_TRUE(career) << error;
    for (const std::string& p :
         ContentChecks::CheckTutorialApart(tutorial->careerEN, career->careerEN))
        ADD_FAILURE() << "en " << p;
    for (const std::string& p :
         ContentChecks::CheckTutorialApart(tutorial->careerTR, career->careerTR))
        ADD_FAILURE() << "tr " << p;

    CareerContent opening = Career(
        {{"Fruits", {"DATE", "PLUM"}}, {"Colours", {"GOLD", "TEAL"}}, {"Birds", {"OWL", "JAY"}}});
    CareerContent guided = Career(
        {{"Pets", {"CAT", "OWL"}}, {"Colours", {"RED", "BLUE"}}, {"Fruits", {"FIG", "PLUM"}}});
    EXPECT_EQ(ContentChecks::CheckTutorialApart(guided, opening),
              (std::vector<std::string>{
                  "tutorial level 1 (\"Pets\"): \"OWL\" is a word of career level 3",
                  "tutorial level 2 (\"Colours\"): career level 2 asks the same",
                  "tutorial level 3 (\"Fruits\"): career level 1 asks the same",
                  "tutorial level 3 (\"Fruits\"): \"PLUM\" is a word of career level 1"}));
    EXPECT_EQ(ContentChecks::CheckTutorialApart(guided, opening, 1).size(), 2u)
        << "only the opening levels count";
}

}  // namespace hh::test
