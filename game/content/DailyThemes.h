#pragma once
// The themes the day's puzzle draws from: the career's own questions and their answers,
// as the game ships them. Every answer there passed the generator's dictionary and
// alphabet checks, the browser build has the same file, and the career's recent levels
// name their themes by the same questions, so nothing else has to be shipped or kept
// in step.
#include <set>
#include <string>
#include <vector>

#include "game/content/ContentRecords.h"

namespace hh {

struct DailyTheme {
    std::string question;
    std::vector<std::string> answers;  // each once, in the order the career first asks them
};

class DailyThemes {
public:
    /// The career's questions in the order it first asks them, each with all its answers.
    static std::vector<DailyTheme> FromCareer(const CareerContent& career);
    /// The questions of the last `span` levels of the first `levelsPlayed` levels.
    static std::set<std::string> RecentQuestions(const CareerContent& career, int levelsPlayed,
                                                 int span = 100);
};

}  // namespace hh
