// levelgen: makes data/content/career.json from the curated themes, the same bytes
// for the same seed. Every word is checked against the dictionary (or an explicit
// allow-list), every hive against the rules the game and its players rely on.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>

#include "game/puzzle/content/ContentChecks.h"
#include "game/state/Global.h"
#include "tools/levelgen/CareerPlanner.h"
#include "tools/levelgen/CareerWriter.h"
#include "tools/levelgen/Dictionary.h"
#include "tools/levelgen/ThemeBook.h"

namespace {

using namespace hh;
using namespace hh::levelgen;

/// Problems with the words of a theme book (spelling, alphabet, length, repeats).
std::vector<std::string> CheckWords(const std::vector<Theme>& themes, const std::string& language,
                                    const Dictionary* dictionary) {
    // The alphabet comes from the same table that HivePlacer::Build uses for its letter numbers,
    // so a word that passes here can be encoded in full.
    const auto& code = language == "tr" ? Global::encodedTR() : Global::encodedEN();
    std::set<std::string> alphabet;
    for (auto& [n, l] : code) alphabet.insert(l);
    std::vector<std::string> problems;
    for (const Theme& t : themes) {
        std::set<std::string> seen;
        if (t.words.size() < 6) problems.push_back(t.question + ": fewer than 6 words");
        for (size_t i = 0; i < t.words.size(); ++i) {
            const std::string& w = t.words[i];
            auto letters = ContentChecks::LettersOf(w);
            std::string where = t.question + " (line " + std::to_string(t.line) + "): " + w;
            // A repeated word matters beyond tidiness: two copies in one hive would give each
            // other a second path, and the placer would find no layout.
            if (!seen.insert(w).second) problems.push_back(where + " is listed twice");
            // Length is counted in letters, not bytes, so a Turkish letter of two bytes counts
            // once. The upper bound equals the row width of 10 that PickWords plans with.
            if (letters.size() < 2 || letters.size() > 10) problems.push_back(where + " is not 2 to 10 letters");
            for (auto& l : letters)
                if (!alphabet.count(l)) problems.push_back(where + " has \"" + l + "\", which is not an upper-case letter");
            // A null dictionary switches off this check alone; the other checks still run.
            if (dictionary && !t.allowListed[i] && !dictionary->Contains(w))
                problems.push_back(where + " is not in the dictionary (mark it with ! if it is right)");
        }
    }
    return problems;
}

}  // namespace

// Handles each language completely, from loading and checking to planning and a second check,
// before anything is written. Any failure inside the loop returns 1 with the old output file
// untouched.
int main(int argc, char** argv) {
    CLI::App app{"levelgen: the career content from the curated themes"};
    uint32_t seed = 2026;
    int levels = 1500;
    std::string themesDir = "tools/levelgen/themes", out = "data/content/career.json";
    bool noDictionary = false;
    app.add_option("--seed", seed, "Seed of the generator");
    app.add_option("--levels", levels, "Levels per language")->check(CLI::Range(1, 5000));
    app.add_option("--themes", themesDir, "Folder of en.txt and tr.txt");
    app.add_option("--out", out, "The content file to write");
    app.add_flag("--no-dictionary", noDictionary, "Skip the dictionary check");
    // The macro returns from main by itself on a bad option or on --help.
    CLI11_PARSE(app, argc, argv);

    auto start = std::chrono::steady_clock::now();
    // This comes before the loop because CheckWords and the placer read their letter tables from
    // Global.
    Global::EnsureInitialized();
    DMCareerInfo info;
    for (const std::string language : {"en", "tr"}) {
        std::string error;
        auto themes = ThemeBook::Load(themesDir + "/" + language + ".txt", error);
        if (!themes) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        Dictionary dictionary;
        if (!noDictionary && !dictionary.Load(language, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        auto problems = CheckWords(*themes, language, noDictionary ? nullptr : &dictionary);
        for (auto& p : problems) std::fprintf(stderr, "%s: %s\n", language.c_str(), p.c_str());
        // All problems are printed before stopping, so the author of a theme file can correct them
        // in one go.
        if (!problems.empty()) return 1;
        size_t words = 0;
        for (auto& t : *themes) words += t.words.size();
        std::printf("%s: %zu themes, %zu words\n", language.c_str(), themes->size(), words);

        // Turkish gets the next seed, so the two languages do not run on the same random sequence.
        CareerPlanner planner(language, *themes, seed + (language == "tr" ? 1 : 0));
        // The reference points into info, so Plan fills the right half of the final output
        // directly.
        DMCareer& career = language == "tr" ? info.careerTR : info.careerEN;
        if (!planner.Plan(levels, career, error)) {
            std::fprintf(stderr, "%s: %s\n", language.c_str(), error.c_str());
            return 1;
        }
        // The word check above covers the input; this one looks at the finished levels, and a
        // single complaint stops the run.
        auto broken = ContentChecks::CheckCareerForPlay(career, language);
        for (auto& p : broken) std::fprintf(stderr, "%s: %s\n", language.c_str(), p.c_str());
        if (!broken.empty()) return 1;
        std::printf("%s: %d levels; per section:", language.c_str(), levels);
        for (auto [s, n] : planner.stats().levelsPerSection) std::printf(" %d:%d", s, n);
        std::printf("\n%s: hive sizes (tiles:hives):", language.c_str());
        for (auto [size, n] : planner.stats().hiveSizes) std::printf(" %d:%d", size, n);
        std::printf("\n%s: %ld placement steps\n", language.c_str(), planner.stats().placementSteps);
    }
    std::string json = CareerWriter::ToJson(info);
    // Binary mode keeps each newline as one byte on Windows too, so the file matches the JSON
    // string byte for byte.
    std::ofstream file(out, std::ios::binary);
    file << json;
    // A failed open leaves the stream in a failed state, so this test reports that case as well as
    // a failed write.
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wrote %s (%zu bytes) in %.2f s\n", out.c_str(), json.size(), seconds);
    return 0;
}
