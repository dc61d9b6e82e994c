// levelgen: makes data/content/career.json from the curated themes, the same bytes
// for the same seed; `levelgen daily` prints the day's puzzle the game makes. Every word is checked
// against the dictionary (or an explicit allow-list), every hive against the rules the game and its
// players rely on.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>

#include "game/content/CareerLoader.h"
#include "game/content/CareerWriter.h"
#include "game/content/ContentChecks.h"
#include "game/content/LetterCode.h"
#include "game/state/DeviceFacts.h"
#include "tools/levelgen/CareerPlanner.h"
#include "tools/levelgen/DailyCommand.h"
#include "tools/levelgen/Dictionary.h"
#include "tools/levelgen/ThemeBook.h"

namespace {

using namespace hh;
using namespace hh::levelgen;

/// Problems with the words of a theme book (spelling, alphabet, length, repeats).
std::vector<std::string> CheckWords(const std::vector<Theme>& themes, const std::string& language,
                                    const Dictionary* dictionary) {
    // The letters come from the table the game's content is encoded with, so a word that passes
    // here has no letter without a code.
    const auto& code = language == "tr" ? LetterCode::encodedTR() : LetterCode::encodedEN();
    std::set<std::string> alphabet;
    for (auto& [n, l] : code) alphabet.insert(l);
    std::vector<std::string> problems;
    for (const Theme& t : themes) {
        std::set<std::string> seen;
        // Counts entries as listed, repeats included; a repeat is reported on its own below.
        if (t.words.size() < 6) problems.push_back(t.question + ": fewer than 6 words");
        for (size_t i = 0; i < t.words.size(); ++i) {
            const std::string& w = t.words[i];
            auto letters = ContentChecks::LettersOf(w);
            // The line is that of the theme's question, not of the word itself.
            std::string where = t.question + " (line " + std::to_string(t.line) + "): " + w;
            if (!seen.insert(w).second) problems.push_back(where + " is listed twice");
            // Measured in letters rather than bytes, since a letter such as "Ş" takes two bytes in
            // UTF-8.
            if (letters.size() < 2 || letters.size() > 10)
                problems.push_back(where + " is not 2 to 10 letters");
            for (auto& l : letters)
                if (!alphabet.count(l))
                    problems.push_back(where + " has \"" + l +
                                       "\", which is not an upper-case letter");
            // A null dictionary turns off this check alone. The ! mark likewise excuses a word
            // from the dictionary but not from the checks of length, alphabet and repeats.
            if (dictionary && !t.allowListed[i] && !dictionary->Contains(w))
                problems.push_back(where +
                                   " is not in the dictionary (mark it with ! if it is right)");
        }
    }
    return problems;
}

/// Letters an answer may have to be asked in some section.
bool Usable(const std::string& word) {
    // The shortest length comes from section 0 and the longest from section 7, so the range spans
    // all sections only as long as the lengths grow from one section to the next.
    int n = int(ContentChecks::LettersOf(word).size());
    return n >= CareerPlanner::DifficultyOf(0).lengthMin &&
           n <= CareerPlanner::DifficultyOf(7).lengthMax;
}

/// What a theme book promises beyond its spelling: themes apart; counts the themes with
/// enough answers (16 that some section may ask).
std::vector<std::string> CheckBook(const std::vector<Theme>& themes, size_t& fullThemes) {
    constexpr size_t kAnswers = 16;
    std::vector<std::string> problems;
    // The count is an output, so it starts from zero whatever the caller passed in.
    fullThemes = 0;
    for (const Theme& t : themes) {
        size_t usable = size_t(std::count_if(t.words.begin(), t.words.end(), Usable));
        // A theme with too few answers is merely not counted; unlike an overlap it adds no
        // problem, and main prints the shortfall and goes on.
        if (usable >= kAnswers) ++fullThemes;
    }
    for (auto [a, b] : ThemeBook::Overlapping(themes))
        problems.push_back(themes[a].question + " and " + themes[b].question +
                           " share half their words");
    return problems;
}

/// The career's figures, and what they break of the content's promises.
std::vector<std::string> ReportFigures(const std::string& language, const CareerContent& career,
                                       const PlanStats& stats) {
    CareerFigures f = ContentChecks::FiguresOf(career, 1001);
    std::printf(
        "%s: %d distinct questions; the most asked %d times; a question returns after %d levels at "
        "the "
        "earliest\n",
        language.c_str(), f.questions, f.mostUses, f.shortestReturn);
    // The divisor is at least 1, so an empty career prints 0.0 % instead of dividing by zero.
    std::printf("%s: %d levels (%.1f %%) ask only answers their question had before\n",
                language.c_str(), f.repeatedLevels,
                100.0 * f.repeatedLevels / std::max(1, f.levels));
    std::printf("%s: levels %d-%d: mean answer length %.2f, %.1f %% of answers with 7+ letters\n",
                language.c_str(), f.lateFrom, f.levels, f.lateMeanLength, 100.0 * f.lateLongShare);
    // The themes the planner tried most often in vain: too few unused words of the lengths asked.
    std::vector<std::pair<int, std::string>> failed;
    // Tries go first in the pair because pairs compare by their first member; the question decides
    // only between equal counts.
    for (auto& [question, tries] : stats.failedTries) failed.emplace_back(tries, question);
    // Sorting through reverse iterations puts the largest count first, so the loop below prints
    // the worst five, or fewer when fewer themes failed.
    std::sort(failed.rbegin(), failed.rend());
    for (size_t i = 0; i < std::min<size_t>(5, failed.size()); ++i)
        std::printf("%s: \"%s\" could not be placed %d times\n", language.c_str(),
                    failed[i].second.c_str(), failed[i].first);
    for (auto& q : stats.neverPlaced)
        std::printf("%s: \"%s\" could not be placed in any level\n", language.c_str(), q.c_str());
    // The rule the planner keeps is an error when broken; the targets of the content are
    // reported when missed, so a book still growing toward them can be generated.
    std::vector<std::string> problems;
    // A value of 0 is let through instead of being taken for a very early return. Changing
    // kThemeReturn means changing the 150 in the message too.
    if (f.shortestReturn != 0 && f.shortestReturn < CareerPlanner::kThemeReturn)
        problems.push_back("a question returns within 150 levels");
    // Only prints: a missed target never enters the returned problems, so it cannot stop the run.
    auto miss = [&](bool missed, const std::string& what) {
        if (missed) std::printf("%s: short of the target: %s\n", language.c_str(), what.c_str());
    };
    miss(f.questions < 600, "600 distinct questions");
    miss(f.mostUses > CareerPlanner::kThemeUses, "a question asked at most 4 times");
    // Whole numbers keep the limit exact: of 1500 levels, 225 miss the target (22500 >= 22500) and
    // 224 meet it (22400).
    miss(f.repeatedLevels * 100 >= 15 * f.levels,
         "under 15 % of levels asking only answers seen before");
    miss(f.lateMeanLength < 5.8, "a mean answer length of 5.8 in the last section");
    miss(f.lateLongShare < 0.25, "25 % of the last section's answers with 7+ letters");
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"levelgen: the career content from the curated themes"};
    // The options below are bound to these variables by reference, so each value set here is the
    // default that stays when its option is not given.
    uint32_t seed = 2026;
    int levels = 1500;
    std::string themesDir = "tools/levelgen/themes", out = "data/content/career.json";
    std::string tutorialFile = "data/content/tutorial.json";
    bool noDictionary = false;
    app.add_option("--seed", seed, "Seed of the generator");
    app.add_option("--levels", levels, "Levels per language")->check(CLI::Range(1, 5000));
    app.add_option("--themes", themesDir, "Folder of en.txt and tr.txt");
    app.add_option("--out", out, "The content file to write");
    app.add_option("--tutorial", tutorialFile,
                   "The tutorial's content, kept apart from the first levels");
    app.add_flag("--no-dictionary", noDictionary, "Skip the dictionary check");
    DailyOptions dailyOptions;
    CLI::App* daily = app.add_subcommand("daily", "Print the day's puzzle in the content format");
    // Required only when the subcommand is used; a plain run needs no date.
    daily->add_option("--date", dailyOptions.date, "The day, YYYY-MM-DD")->required();
    daily->add_option("--lang", dailyOptions.language, "The language")
        ->check(CLI::IsMember({"en", "tr"}));
    daily->add_option("--career", dailyOptions.careerFile, "The career the themes come from");
    daily
        ->add_option("--played", dailyOptions.levelsPlayed,
                     "Career levels solved: the themes of the last 100 are passed over")
        ->check(CLI::Range(0, 5000));
    // Returns from main by itself on a bad option or on --help, so the lines after it see only
    // checked values.
    CLI11_PARSE(app, argc, argv);
    // Leaves before the tutorial, the themes and the dictionary are loaded, as the daily puzzle is
    // made from a finished career alone.
    if (*daily) return DailyCommand::Run(dailyOptions);

    auto start = std::chrono::steady_clock::now();
    DeviceFacts::EnsureInitialized();
    std::string tutorialError;
    // Loaded once, ahead of the loop, because the one book holds the tutorial careers of both
    // languages.
    auto tutorial = CareerLoader::LoadFile(tutorialFile, tutorialError);
    if (!tutorial) {
        std::fprintf(stderr, "%s\n", tutorialError.c_str());
        return 1;
    }
    // Both languages are gathered here and written after the loop. A failure in either one returns
    // first and leaves an existing content file untouched.
    ContentBook info;
    for (const std::string language : {"en", "tr"}) {
        std::string error;
        auto themes = ThemeBook::Load(themesDir + "/" + language + ".txt", error);
        if (!themes) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        Dictionary dictionary;
        // With --no-dictionary the load is not even tried, so the word lists need not be
        // installed.
        if (!noDictionary && !dictionary.Load(language, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        auto problems = CheckWords(*themes, language, noDictionary ? nullptr : &dictionary);
        // All the problems are printed before the run stops, so a theme book can be corrected in
        // one pass.
        for (auto& p : problems) std::fprintf(stderr, "%s: %s\n", language.c_str(), p.c_str());
        if (!problems.empty()) return 1;
        size_t words = 0, fullThemes = 0;
        for (auto& t : *themes) words += t.words.size();
        auto bookProblems = CheckBook(*themes, fullThemes);
        std::printf("%s: %zu themes (%zu with 16+ usable answers), %zu words\n", language.c_str(),
                    themes->size(), fullThemes, words);
        // Goes to standard output and does not end the run, unlike the overlaps reported next.
        if (fullThemes < themes->size())
            std::printf("%s: short of the target: 16 usable answers in every theme\n",
                        language.c_str());
        for (auto& p : bookProblems) std::fprintf(stderr, "%s: %s\n", language.c_str(), p.c_str());
        if (!bookProblems.empty()) return 1;

        // Turkish takes the next seed, so the default 2026 gives English 2026 and Turkish 2027,
        // and the two careers do not draw the same random sequence.
        CareerPlanner planner(language, *themes, seed + (language == "tr" ? 1 : 0));
        // Has to come before Plan, which needs to know the tutorial's questions and words when it
        // fills the first levels.
        planner.KeepApartFrom(language == "tr" ? tutorial->careerTR : tutorial->careerEN);
        // A reference into the book, so Plan fills the content that is written at the end.
        CareerContent& career = language == "tr" ? info.careerTR : info.careerEN;
        if (!planner.Plan(levels, career, error)) {
            std::fprintf(stderr, "%s: %s\n", language.c_str(), error.c_str());
            return 1;
        }
        // Checks the finished career separately from the planner's own bookkeeping, so a slip in
        // planning stops the run here instead of reaching the content file.
        auto broken = ContentChecks::CheckCareerForPlay(career, language);
        for (auto& p : broken) std::fprintf(stderr, "%s: %s\n", language.c_str(), p.c_str());
        if (!broken.empty()) return 1;
        std::printf("%s: %d levels; per section:", language.c_str(), levels);
        // The statistics are ordered maps, so sections and hive sizes print in ascending order.
        for (auto [s, n] : planner.stats().levelsPerSection) std::printf(" %d:%d", s, n);
        std::printf("\n%s: hive sizes (tiles:hives):", language.c_str());
        for (auto [size, n] : planner.stats().hiveSizes) std::printf(" %d:%d", size, n);
        std::printf("\n%s: %ld placement steps\n", language.c_str(),
                    planner.stats().placementSteps);
        // Only a broken rule comes back from here and ends the run; missed targets have been
        // printed by then.
        auto promises = ReportFigures(language, career, planner.stats());
        for (auto& p : promises) std::fprintf(stderr, "%s: %s\n", language.c_str(), p.c_str());
        if (!promises.empty()) return 1;
    }
    std::string json = CareerWriter::ToJson(info);
    // Binary mode keeps line ends as they are on every platform, which the promise of the same
    // bytes for the same seed depends on.
    std::ofstream file(out, std::ios::binary);
    file << json;
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    // The steady clock is not moved by a change of the system time, so the duration cannot come
    // out negative.
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wrote %s (%zu bytes) in %.2f s\n", out.c_str(), json.size(), seconds);
    return 0;
}
