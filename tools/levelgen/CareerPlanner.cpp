/*
 * Builds a career level by level: Plan asks PlanLevel for each number in turn, PlanLevel tries
 * themes until one fills all hives of the level, and PickWords chooses the words of a hive before
 * HivePlacer lays them out. Levels have to be planned in ascending order, because the spacing
 * rules compare the current number with the last uses kept in lastUse_ and themeLastUse_. The
 * single generator rng_ drives the random choices and is shared with the placer, so one added or
 * removed draw shifts everything drawn after it.
 */
#include "tools/levelgen/CareerPlanner.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <set>

#include "game/puzzle/WordRowLayout.h"
#include "game/puzzle/content/ContentChecks.h"
#include "tools/levelgen/HivePlacer.h"

namespace hh::levelgen {

namespace {
// A word used at level 5 may come back at level 35, as PickWords rejects a distance below 30.
constexpr int kWordSpacing = 30;
constexpr int kThemeSpacing = 8;  // a question does not come back for a few levels either
const int kHidden[] = {25,  50,  90,  130, 150, 180, 210, 240, 270,  300,  330,  360,  390,  420,
                       450, 480, 510, 540, 570, 600, 640, 680, 720,  760,  800,  840,  880,  900,
                       960, 1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500};
}  // namespace

CareerPlanner::CareerPlanner(std::string language, std::vector<Theme> themes, uint32_t seed)
    : language_(std::move(language)), themes_(std::move(themes)), rng_(seed) {
    order_.resize(themes_.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::shuffle(order_.begin(), order_.end(), rng_);
}

int CareerPlanner::SectionOf(int n) {
    // Each entry is the last level of its section: level 10 is still section 0, level 11 opens
    // section 1, and everything above 1000 is section 7.
    const int ends[] = {10, 25, 50, 150, 300, 600, 1000};
    for (int s = 0; s < 7; ++s)
        if (n <= ends[s]) return s;
    return 7;
}

Difficulty CareerPlanner::DifficultyOf(int section) {
    // The columns follow the fields of Difficulty: the last row means 2 to 3 hives, 4 words a hive
    // and 4 to 9 letters a word.
    static const Difficulty table[] = {
        {1, 1, 2, 2, 3, 4}, {1, 1, 2, 3, 3, 5}, {1, 1, 3, 3, 3, 5}, {1, 2, 3, 3, 3, 6},
        {2, 2, 3, 4, 3, 6}, {2, 2, 3, 4, 4, 7}, {2, 3, 3, 4, 4, 8}, {2, 3, 4, 4, 4, 9},
    };
    return table[std::clamp(section, 0, 7)];
}

bool CareerPlanner::IsHidden(int n) { return std::find(std::begin(kHidden), std::end(kHidden), n) != std::end(kHidden); }

// Returns false, with picked untouched, when too few words qualify or no tried combination fits.
// The caller passes the words of the level's earlier hives in taken, because lastUse_ learns of
// them only once the whole level stands.
bool CareerPlanner::PickWords(const Theme& theme, int number, int count, const Difficulty& d, bool typicalFirst,
                              std::vector<std::string>& picked, std::vector<std::string>& taken) {
    std::vector<std::string> pool;
    for (const std::string& w : theme.words) {
        int len = int(ContentChecks::LettersOf(w).size());
        if (len < d.lengthMin || len > d.lengthMax) continue;
        if (std::find(taken.begin(), taken.end(), w) != taken.end()) continue;
        auto last = lastUse_.find(w);
        if (last != lastUse_.end() && number - last->second < kWordSpacing) continue;
        pool.push_back(w);
    }
    if (int(pool.size()) < count) return false;
    if (!typicalFirst) std::shuffle(pool.begin(), pool.end(), rng_);
    // Try combinations until the letters fit one hive and the word rows.
    for (int attempt = 0; attempt < 24; ++attempt) {
        std::vector<std::string> choice(pool.begin(), pool.begin() + count);
        std::vector<int> lengths;
        int total = 0;
        for (auto& w : choice) {
            lengths.push_back(int(ContentChecks::LettersOf(w).size()));
            total += lengths.back();
        }
        auto plan = WordRowLayout::Plan(lengths, 10);
        int placed = 0;
        // The placer has 25 cells, so the length range alone is not enough: four words of 9
        // letters would need 36.
        bool fits = total <= 25;
        for (auto& row : plan) {
            fits = fits && WordRowLayout::Width(row, lengths) <= 10;
            for (int item : row) placed += item != WordRowLayout::gap;
        }
        // A word the plan left out of its rows keeps placed below count, and the choice is
        // dropped.
        if (fits && placed == count) {
            picked = choice;
            return true;
        }
        // With typicalFirst the front word stays in every attempt and only the words behind it are
        // reshuffled.
        std::shuffle(pool.begin() + (typicalFirst ? 1 : 0), pool.end(), rng_);
    }
    return false;
}

bool CareerPlanner::PlanLevel(int number, DMLevel& level, std::string& question) {
    int section = SectionOf(number);
    Difficulty d = DifficultyOf(section);
    bool hidden = IsHidden(number);
    std::uniform_int_distribution<int> hivesDist(d.hivesMin, d.hivesMax), wordsDist(d.wordsMin, d.wordsMax);
    // The first section plays the most familiar questions: the first themes of the book.
    const size_t starters = std::min<size_t>(12, themes_.size());
    // With no themes the body never runs, so starters - 1 is not worked out from zero.
    for (size_t tries = 0; tries < themes_.size() * 2; ++tries) {
        size_t index = section == 0 ? std::uniform_int_distribution<size_t>(0, starters - 1)(rng_)
                                    : order_[next_ % order_.size()];
        // The position moves on even when the theme is then rejected, and it carries over to the
        // next level, so the shuffled themes are used in rotation.
        if (section != 0) ++next_;
        auto lastTheme = themeLastUse_.find(index);
        // With 20 themes or fewer this spacing is not applied, as it could leave too few themes to
        // choose from.
        if (lastTheme != themeLastUse_.end() && number - lastTheme->second < kThemeSpacing && themes_.size() > 20)
            continue;
        const Theme& theme = themes_[index];
        int hives = hivesDist(rng_);
        std::vector<std::string> taken;
        std::vector<DMHive> built;
        bool ok = true;
        for (int h = 0; h < hives && ok; ++h) {
            std::vector<std::string> words;
            ok = PickWords(theme, number, wordsDist(rng_), d, hidden && h == 0, words, taken);
            if (!ok) break;
            // Longest first: long words are the hardest to place.
            std::vector<std::string> ordered = words;
            std::stable_sort(ordered.begin(), ordered.end(), [](const std::string& a, const std::string& b) {
                return ContentChecks::LettersOf(a).size() > ContentChecks::LettersOf(b).size();
            });
            HivePlacer placer(language_, rng_);
            auto hive = placer.Place(ordered);
            stats_.placementSteps += placer.steps();
            if (!hive) {
                ok = false;
                break;
            }
            // The rows show the words in the order they were picked.
            DMHive shown = *hive;
            // Place got the words longest first and numbered them that way, so they are put back
            // in picked order and renumbered from 1. The hive string and the letters keep the
            // placement order.
            shown.words.clear();
            for (const std::string& w : words)
                for (const DMWord& placed : hive->words)
                    if (placed.answerDecoded == w) shown.words.push_back(placed);
            for (size_t i = 0; i < shown.words.size(); ++i) shown.words[i].id = int(i) + 1;
            built.push_back(shown);
            taken.insert(taken.end(), words.begin(), words.end());
        }
        // A failed theme has changed none of the use records yet; those are written below, after
        // all hives are placed and the word set proves new.
        if (!ok) continue;
        std::vector<std::string> set = taken;
        std::sort(set.begin(), set.end());
        std::string key;
        // Sorting makes the key independent of word order and of the split into hives: FIG and
        // APPLE always give "APPLE,FIG,".
        for (auto& w : set) key += w + ",";
        if (std::find(wordSets_.begin(), wordSets_.end(), key) != wordSets_.end()) continue;
        wordSets_.push_back(key);
        for (auto& w : taken) lastUse_[w] = number;
        themeLastUse_[index] = number;
        level.hives = std::move(built);
        question = theme.question;
        ++stats_.levelsPerSection[section];
        // The tile names are joined by dashes, so "3_3-3_4-2_4" has two dashes and three tiles.
        for (auto& h : level.hives) ++stats_.hiveSizes[int(std::count(h.hiveString.begin(), h.hiveString.end(), '-')) + 1];
        return true;
    }
    return false;
}

bool CareerPlanner::Plan(int levels, DMCareer& out, std::string& error) {
    // On failure out keeps the levels planned before the one named in error.
    out = {};
    for (int number = 1; number <= levels; ++number) {
        DMLevel level;
        level.levelID = 1000 + number;
        std::string question;
        if (!PlanLevel(number, level, question)) {
            error = "level " + std::to_string(number) + " (section " + std::to_string(SectionOf(number)) +
                    "): no theme has enough unused words that fit; add themes or words";
            return false;
        }
        out.categories.push_back({level.levelID, question});
        out.levels.push_back(std::move(level));
        if (number % 250 == 0 || number == levels)
            std::printf("%s: %d of %d levels\r%s", language_.c_str(), number, levels, number == levels ? "\n" : "");
        // The progress line ends in a carriage return and not a newline, so it needs a flush to
        // show up at once.
        std::fflush(stdout);
    }
    return true;
}

}  // namespace hh::levelgen
