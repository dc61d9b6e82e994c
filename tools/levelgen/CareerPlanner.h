#pragma once
// Plans a whole career of one language: for each level a theme and the words of
// each hive, harder section by section (more and longer words, more hives), then
// places every hive. A theme rests 150 levels after it is asked and is asked at most
// four times; the least-used theme that fits comes first. No word comes again within
// 30 levels, no word set twice, and a level asks at least one answer its question has
// not had before whenever any theme allows it.
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/content/ContentRecords.h"
#include "game/content/SeededRandom.h"
#include "tools/levelgen/ThemeBook.h"

namespace hh::levelgen {

struct Difficulty {
    int hivesMin, hivesMax;
    int wordsMin, wordsMax;  // per hive
    int lengthMin, lengthMax;
};

struct PlanStats {
    std::map<int, int> levelsPerSection;
    std::map<int, int> hiveSizes;  // tiles -> hives
    long placementSteps = 0;
    int staleLevels = 0;                     // levels that could only ask answers seen before
    std::map<std::string, int> failedTries;  // question -> tries that found no placement
    std::vector<std::string> neverPlaced;    // questions no level asks
};

class CareerPlanner {
public:
    static constexpr int kThemeReturn = 150;  // levels before a question is asked again
    static constexpr int kThemeUses = 4;      // the most levels that ask one question
    static constexpr int kWordSpacing = 30;   // levels before a word comes again

    CareerPlanner(std::string language, std::vector<Theme> themes, uint32_t seed);
    /// The tutorial plays just before the career: its questions and words stay out of the
    /// career's first `opening` levels, so nothing there seems played twice.
    void KeepApartFrom(const CareerContent& tutorial, int opening = 10);
    /// Plans `levels` levels; false with the level and the reason when a rule cannot be met.
    bool Plan(int levels, CareerContent& out, std::string& error);
    const PlanStats& stats() const { return stats_; }

    static int SectionOf(int levelNumber);
    static Difficulty DifficultyOf(int section);
    static bool IsHidden(int levelNumber);
    /// The first section where a theme of wordplay or finer knowledge may come.
    static constexpr int kLaterSection = 4;

private:
    struct ThemeUse {
        int uses = 0;
        int last = 0;                    // the level that last asked it; 0 when none has
        std::set<std::string> answered;  // every answer it has had
        std::string opening;             // the first word of its last hidden-question level
    };
    std::vector<size_t> Candidates(int number, int section);
    bool PlanLevel(int number, LevelContent& level, std::string& question, bool needFresh);
    bool TryTheme(size_t index, int number, bool needFresh, LevelContent& level);
    std::vector<std::string> Pool(const Theme& theme, const ThemeUse& use, int number, int section,
                                  bool hidden, const std::vector<std::string>& taken);
    bool PickWords(std::vector<std::string> pool, int count, int section, bool keepOrder,
                   std::vector<std::string>& picked);

    std::string language_;
    std::vector<Theme> themes_;
    std::mt19937 rng_;
    SeededRandom placement_;              // the hives' placement search, the same on every machine
    std::map<std::string, int> lastUse_;  // word -> level number
    std::set<std::string> wordSets_;
    std::vector<ThemeUse> use_;
    std::vector<uint32_t> tieBreak_;
    int useCap_ = kThemeUses;  // the most levels one question may ask in this career
    std::set<std::string> tutorialQuestions_, tutorialWords_;
    int opening_ = 0;  // a fixed random rank per theme among equally used ones
    PlanStats stats_;
};

}  // namespace hh::levelgen
