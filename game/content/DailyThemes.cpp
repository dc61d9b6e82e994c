/*
 * Groups the career's levels into themes by question, and picks out the questions of the levels a
 * player met last. The order of the themes matters, because DailyPuzzleMaker's seeded shuffle
 * starts from it.
 */
#include "game/content/DailyThemes.h"

#include <algorithm>
#include <map>

namespace hh {

std::vector<DailyTheme> DailyThemes::FromCareer(const CareerContent& career) {
    std::vector<DailyTheme> themes;
    // Holds indices into themes, not pointers, since push_back may move the elements.
    std::map<std::string, size_t> byQuestion;
    size_t levels = std::min(career.categories.size(), career.levels.size());
    for (size_t i = 0; i < levels; ++i) {
        const std::string& question = career.categories[i].name;
        auto [at, added] = byQuestion.try_emplace(question, themes.size());
        if (added) themes.push_back({question, {}});
        std::vector<std::string>& answers = themes[at->second].answers;
        for (const HiveContent& hive : career.levels[i].hives)
            for (const WordContent& word : hive.words)
                if (std::find(answers.begin(), answers.end(), word.answerDecoded) == answers.end())
                    answers.push_back(word.answerDecoded);
    }
    return themes;
}

std::set<std::string> DailyThemes::RecentQuestions(const CareerContent& career, int levelsPlayed,
                                                   int span) {
    std::set<std::string> recent;
    // With 250 levels played and a span of 100 the loop takes indices 150 to 249. A count past the
    // career's end is cut to it, and zero or less gives an empty set.
    int last = std::min(levelsPlayed, int(career.categories.size()));
    for (int i = std::max(0, last - span); i < last; ++i)
        recent.insert(career.categories[size_t(i)].name);
    return recent;
}

}  // namespace hh
