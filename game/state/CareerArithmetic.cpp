#include "game/state/CareerArithmetic.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/ContentLanguages.h"
#include "game/state/CareerTables.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"

namespace hh {

int CareerArithmetic::Counter() {
    if (RunCounters::Current().languageInEffect == ContentLanguages::codes[0])
        return Profile::career_level_real_en();
    if (RunCounters::Current().languageInEffect == ContentLanguages::codes[1])
        return Profile::career_level_real_tr();
    return 0;
}

int CareerArithmetic::SectionOfLevel(int levelNumber) {
    // The last level of every section but the last: numbers above 1000, also past the
    // career's end, stay in section 7.
    static constexpr int lastOfSection[] = {10, 25, 50, 150, 300, 600, 1000};
    int section = 0;
    for (int edge : lastOfSection)
        if (levelNumber > edge) ++section;
    return section;
}

int CareerArithmetic::ChapterOfIndex(int levelIndex) {
    // Counts the chapter ends reached, leaving out the last, so the index is capped at 34.
    int chapter = 0;
    for (size_t k = 0; k + 1 < CareerTables::careerPathChapters.size(); ++k)
        if (CareerTables::careerPathChapters[k] <= levelIndex) ++chapter;
    return chapter;
}

bool CareerArithmetic::IsChapterEnd(int levelNumber) {
    const auto& ends = CareerTables::careerPathChapters;
    return std::find(ends.begin(), ends.end(), levelNumber) != ends.end();
}

bool CareerArithmetic::IsHiddenLevel(int levelNumber) {
    const auto& hidden = CareerTables::hiddenLevels;
    return std::find(hidden.begin(), hidden.end(), levelNumber) != hidden.end();
}

int CareerArithmetic::ChapterOpenedBySolving(int counter) {
    return IsChapterEnd(counter + 1) ? ChapterOfIndex(counter + 2) : 0;
}

int CareerArithmetic::InterstitialSpacing(int careerLevel) {
    const std::vector<int>& starts = RunCounters::Current().adCareerLevels;
    const std::vector<int>& spacing = RunCounters::Current().adCareerPerLevels;
    // Both bounds of an entry are inclusive, and a level that falls in no entry (below the
    // first start) takes the last entry's spacing.
    int result = 10;
    size_t n = std::min(starts.size(), spacing.size());
    for (size_t i = 0; i < n; ++i) {
        if (i + 1 == n || (starts[i] <= careerLevel && careerLevel <= starts[i + 1])) {
            result = spacing[i];
            break;
        }
    }
    Log::Info("UtilScript", "AdPerLevel: " + std::to_string(result) + ", Current Level: " +
                                std::to_string(careerLevel) + ", Total Career Level Count: " +
                                std::to_string(RunCounters::Current().totalPassedLevelForAd));
    return result;
}

}  // namespace hh
