#pragma once
// `levelgen daily`: prints the day's puzzle of a language in the content format (a
// career file holding that one level), as the game makes it from the same career.
#include <string>

namespace hh::levelgen {

struct DailyOptions {
    std::string date;  // YYYY-MM-DD
    std::string language = "en";
    std::string careerFile = "data/content/career.json";
    int levelsPlayed =
        0;  // career levels the player has solved: their recent themes are passed over
};

class DailyCommand {
public:
    /// Writes the level to standard output; 1 with a message on standard error when the
    /// date, the career or the making fails.
    static int Run(const DailyOptions& options);
};

}  // namespace hh::levelgen
