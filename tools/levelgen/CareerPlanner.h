#pragma once
// Plans a whole career of one language: for each level a theme and the words of
// each hive, harder section by section (more and longer words, more hives), no
// word again within 30 levels and no word set twice, then places every hive.
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/puzzle/content/DMModel.h"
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
};

class CareerPlanner {
public:
    CareerPlanner(std::string language, std::vector<Theme> themes, uint32_t seed);
    /// Plans `levels` levels; false with the level and the reason when a rule cannot be met.
    bool Plan(int levels, DMCareer& out, std::string& error);
    const PlanStats& stats() const { return stats_; }

    static int SectionOf(int levelNumber);
    static Difficulty DifficultyOf(int section);
    static bool IsHidden(int levelNumber);

private:
    bool PlanLevel(int number, DMLevel& level, std::string& question);
    bool PickWords(const Theme& theme, int number, int count, const Difficulty& d, bool typicalFirst,
                   std::vector<std::string>& picked, std::vector<std::string>& taken);

    std::string language_;
    std::vector<Theme> themes_;
    std::mt19937 rng_;
    std::map<std::string, int> lastUse_;  // word -> level number
    std::vector<std::string> wordSets_;
    std::vector<size_t> order_;
    size_t next_ = 0;
    std::map<size_t, int> themeLastUse_;
    PlanStats stats_;
};

}  // namespace hh::levelgen
