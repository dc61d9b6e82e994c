/*
 * Turns a day, a language and a career file into one puzzle printed as JSON on standard output.
 * The career supplies both the themes and the questions to pass over, and the result is wrapped in
 * an otherwise empty content book. Each failure returns 1 before anything reaches standard output.
 */
#include "tools/levelgen/DailyCommand.h"

#include <cstdio>

#include "game/content/CareerLoader.h"
#include "game/content/CareerWriter.h"
#include "game/content/DailyPuzzleMaker.h"

namespace hh::levelgen {

int DailyCommand::Run(const DailyOptions& options) {
    auto date = CalendarDate::Parse(options.date);
    if (!date) {
        std::fprintf(stderr, "--date: \"%s\" is not a day written YYYY-MM-DD\n",
                     options.date.c_str());
        return 1;
    }
    std::string error;
    auto book = CareerLoader::LoadFile(options.careerFile, error, options.language);
    if (!book) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // A language other than "tr" takes the English career, here and for the output below.
    const CareerContent& career = options.language == "tr" ? book->careerTR : book->careerEN;
    DailyPuzzleMaker maker(career, options.language);
    auto puzzle = maker.Make(*date, DailyThemes::RecentQuestions(career, options.levelsPlayed));
    if (!puzzle) {
        std::fprintf(stderr, "%s: no theme of %s has the answers for a daily puzzle\n",
                     options.date.c_str(), options.careerFile.c_str());
        return 1;
    }
    ContentBook out;
    CareerContent& day = options.language == "tr" ? out.careerTR : out.careerEN;
    // The category carries the level's own levelID, which ties the question to the level.
    day.categories.push_back({puzzle->level.levelID, puzzle->question});
    day.levels.push_back(puzzle->level);
    std::fputs(CareerWriter::ToJson(out).c_str(), stdout);
    return 0;
}

}  // namespace hh::levelgen
