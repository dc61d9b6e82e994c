#include <gtest/gtest.h>

#include <algorithm>

#include "game/puzzle/content/CareerLoader.h"
#include "game/puzzle/content/ContentChecks.h"
#include "game/state/Global.h"

namespace hh::test {

// The tutorial content keeps every rule of the career's content, and holds what the
// guidance counts on: level 1 makes no step of its own (its step would come before the
// opening one), levels with IDs 2 and 3, hive changes, and only words with the ids 3 and
// 4, whose discovery re-aims the hand at what is left.
TEST(TutorialFile, BothLanguagesKeepTheCareersRulesAndWhatTheGuidanceCountsOn) {
    Global::EnsureInitialized();
    std::string error;
    auto info = CareerLoader::LoadFile(std::string(HEXHUNT_SOURCE_DIR) + "/data/content/tutorial.json", error);
    ASSERT_TRUE(info) << error;
    const std::pair<const char*, const DMCareer*> languages[] = {{"en", &info->careerEN}, {"tr", &info->careerTR}};
    for (auto [language, career] : languages) {
        SCOPED_TRACE(language);
        for (const std::string& p : ContentChecks::CheckCareer(*career, language)) ADD_FAILURE() << p;
        for (const std::string& p : ContentChecks::CheckCareerForPlay(*career, language)) ADD_FAILURE() << p;
        ASSERT_EQ(career->categories.size(), 4u);
        std::vector<int> ids, hives;
        for (const DMCategory& c : career->categories) {
            ids.push_back(c.id);
            auto level = std::find_if(career->levels.begin(), career->levels.end(), [&](const DMLevel& l) { return l.levelID == c.id; });
            ASSERT_NE(level, career->levels.end());
            hives.push_back(int(level->hives.size()));
            for (const DMHive& h : level->hives)
                for (const DMWord& w : h.words) EXPECT_TRUE(w.id == 3 || w.id == 4) << w.answerDecoded << " has id " << w.id;
        }
        // The guidance's steps 3 to 9 come from: level ID 2 (4), ID 3 (5), a hive change (7), a hive change (9).
        EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(hives, (std::vector<int>{1, 1, 2, 2}));
    }
}

}  // namespace hh::test
