/*
 * Plans a career level by level, giving each level one theme and hives built from that theme's
 * words. Plan calls PlanLevel, which ranks the themes with Candidates and hands them to TryTheme
 * until one works. TryTheme gets ordered words from Pool, lets PickWords choose a set that fits
 * and has HivePlacer lay it out. The records of used themes, words and word sets change only when
 * a theme is accepted, and they steer all later levels. Random draws are consumed by failed tries
 * too, so any change in the order of calls can change the plan that a seed gives.
 */
#include "tools/levelgen/CareerPlanner.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "game/content/ContentChecks.h"
#include "game/content/HivePlacer.h"
#include "game/content/WordRowLayout.h"

namespace hh::levelgen {

namespace {
constexpr size_t kStarters = 12;  // the first section asks the book's first, most familiar themes
constexpr size_t kTriesPerLevel = 160;  // themes tried for one level before it is given up
constexpr size_t kOpeningChoice =
    8;  // a hidden question opens with some of its first typical words
// Numbers of the levels whose question is hidden. Levels after the last entry are never hidden.
const int kHidden[] = {25,   50,   90,   130,  150,  180,  210,  240,  270,  300,
                       330,  360,  390,  420,  450,  480,  510,  540,  570,  600,
                       640,  680,  720,  760,  800,  840,  880,  900,  960,  1000,
                       1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500};

// Counts the letters that LettersOf finds, not the string's bytes; the length limits and the row
// widths rely on this count.
int Length(const std::string& w) { return int(ContentChecks::LettersOf(w).size()); }
}  // namespace

// The parameter themes has been moved from, so use_ is sized from the member themes_.
CareerPlanner::CareerPlanner(std::string language, std::vector<Theme> themes, uint32_t seed)
    : language_(std::move(language)),
      themes_(std::move(themes)),
      rng_(seed),
      placement_(SeededRandom::Mix(seed)),
      use_(themes_.size()) {
    // Drawn once per theme, so the order among equally used themes stays the same for the whole
    // plan and the sort's comparison stays consistent.
    for (size_t i = 0; i < themes_.size(); ++i) tieBreak_.push_back(uint32_t(rng_()));
}

// Must be called before Plan to have an effect. The tutorial's questions and words are barred only
// from levels 1 to opening; later levels may use them.
void CareerPlanner::KeepApartFrom(const CareerContent& tutorial, int opening) {
    opening_ = opening;
    for (const QuestionContent& c : tutorial.categories) tutorialQuestions_.insert(c.name);
    for (const LevelContent& l : tutorial.levels)
        for (const HiveContent& h : l.hives)
            for (const WordContent& w : h.words) tutorialWords_.insert(w.answerDecoded);
}

// The ends are inclusive: level 10 is in section 0, level 11 in section 1, level 1000 in section 6
// and everything above in section 7.
int CareerPlanner::SectionOf(int n) {
    const int ends[] = {10, 25, 50, 150, 300, 600, 1000};
    for (int s = 0; s < 7; ++s)
        if (n <= ends[s]) return s;
    return 7;
}

Difficulty CareerPlanner::DifficultyOf(int section) {
    static const Difficulty table[] = {
        {1, 1, 2, 2, 3, 4}, {1, 1, 2, 3, 3, 5}, {1, 1, 3, 3, 3, 5}, {1, 2, 3, 3, 3, 6},
        {2, 2, 3, 4, 3, 6}, {2, 2, 3, 4, 4, 7}, {2, 3, 3, 4, 4, 8}, {2, 3, 3, 4, 4, 9},
    };
    // One row for each section; a section outside 0 to 7 takes the nearest row.
    return table[std::clamp(section, 0, 7)];
}

bool CareerPlanner::IsHidden(int n) {
    return std::find(std::begin(kHidden), std::end(kHidden), n) != std::end(kHidden);
}

// Returns the indexes of the themes this level may use, in the order they should be tried.
std::vector<size_t> CareerPlanner::Candidates(int number, int section) {
    std::vector<size_t> out;
    size_t starters = 0;
    for (size_t i = 0; i < themes_.size(); ++i) {
        if (number <= opening_ && tutorialQuestions_.count(themes_[i].question)) continue;
        // Counted after the tutorial check but before the use checks. A barred tutorial theme
        // therefore takes no starter place, while a starter that was used recently still does, and
        // section 0 never reaches beyond its twelve.
        if (section == 0 && starters++ >= kStarters) break;
        const ThemeUse& u = use_[i];
        if (u.uses >= useCap_) continue;
        // Levels count from 1, so a last of 0 means the theme has not been used yet.
        if (u.last > 0 && number - u.last < kThemeReturn) continue;
        // Wordplay comes late, and never as a hidden question: that one is guessed from its
        // answers.
        if (themes_[i].later && (section < kLaterSection || IsHidden(number))) continue;
        out.push_back(i);
    }
    // The least-used first; the early sections keep the book's order (its everyday themes
    // come first), the later ones a fixed random order among themes used alike.
    bool early = section <= 2;
    // Fewer uses always win; index or tie-break decides only among equals. A theme used once thus
    // comes after every unused one, even in the early sections.
    std::stable_sort(out.begin(), out.end(), [&](size_t a, size_t b) {
        if (use_[a].uses != use_[b].uses) return use_[a].uses < use_[b].uses;
        return early ? a < b : tieBreak_[a] < tieBreak_[b];
    });
    return out;
}

// Returns the words this level may still use, the preferred ones first, as PickWords starts from
// the front. The list taken holds the words of the level's earlier hives, so no word appears twice
// in a level.
std::vector<std::string> CareerPlanner::Pool(const Theme& theme, const ThemeUse& use, int number,
                                             int section, bool hidden,
                                             const std::vector<std::string>& taken) {
    Difficulty d = DifficultyOf(section);
    std::vector<std::string> pool;
    std::vector<size_t> rank;  // place in the book's list: most typical first
    for (size_t i = 0; i < theme.words.size(); ++i) {
        const std::string& w = theme.words[i];
        int len = Length(w);
        if (len < d.lengthMin || len > d.lengthMax) continue;
        if (std::find(taken.begin(), taken.end(), w) != taken.end()) continue;
        if (number <= opening_ && tutorialWords_.count(w)) continue;
        auto last = lastUse_.find(w);
        // A word last used at level n is free again from level n + kWordSpacing.
        if (last != lastUse_.end() && number - last->second < kWordSpacing) continue;
        pool.push_back(w);
        rank.push_back(i);
    }
    // Only the first hive of a hidden level comes here; its later hives are ordered like those of
    // other levels.
    if (hidden && taken.empty()) {
        // The hidden question opens with typical words, but not the same ones each time.
        if (pool.size() > kOpeningChoice) pool.resize(kOpeningChoice);
        std::shuffle(pool.begin(), pool.end(), rng_);
        // Moves the word that opened this theme's last hidden level to the back. This is a
        // preference, not a ban: PickWords may still shuffle it forward when other choices do not
        // fit.
        std::stable_partition(pool.begin(), pool.end(),
                              [&](const std::string& w) { return w != use.opening; });
        return pool;
    }
    auto fresh = [&](const std::string& w) { return use.answered.count(w) == 0; };
    if (section <= 4) {
        // The typical members in the book's order, the answers this question has not had first.
        if (section >= 3) std::stable_partition(pool.begin(), pool.end(), fresh);
        return pool;
    }
    // Later: new answers first, then the longer and less typical ones, with some chance.
    std::uniform_real_distribution<double> noise(0.0, 2.5);
    // The weight of each letter grows with the section, so long words gain the most at the end of
    // the career.
    double lengthWeight = section >= 7 ? 1.6 : section == 6 ? 1.2 : 0.8;
    std::vector<std::pair<double, std::string>> scored;
    for (size_t k = 0; k < pool.size(); ++k) {
        // Grows from 0 for the first word of the theme's list to 3 for the last. It uses rank
        // because pool has lost the filtered words, and a list of one word would divide by zero.
        double rarity =
            theme.words.size() > 1 ? 3.0 * double(rank[k]) / double(theme.words.size() - 1) : 0;
        // The bonus of 100 outweighs the other parts at ordinary word lengths. In section 5, a new
        // 7-letter word halfway down the list scores 100 + 5.6 + 1.5 = 107.1, plus up to 2.5 of
        // noise. The noise is drawn once per word, before sorting, so comparisons stay consistent.
        double score =
            (fresh(pool[k]) ? 100 : 0) + lengthWeight * Length(pool[k]) + rarity + noise(rng_);
        // Negated so that the ascending sort puts the best score first.
        scored.emplace_back(-score, pool[k]);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    pool.clear();
    for (auto& [score, w] : scored) pool.push_back(w);
    return pool;
}

// Takes the pool by value because it shuffles it. Returns false when the pool is too small or no
// attempt fits, and picked is then left unchanged.
bool CareerPlanner::PickWords(std::vector<std::string> pool, int count, int section, bool keepOrder,
                              std::vector<std::string>& picked) {
    if (int(pool.size()) < count) return false;
    // Try the preferred words first, then let a few more in, until the letters fit one hive
    // and the word rows.
    for (int attempt = 0; attempt < 24; ++attempt) {
        // The first attempt takes the front of the pool as it stands. After that the window widens
        // slowly: for 3 words it is 4 at attempt 1 and, at attempt 23, 9 with keepOrder or 15
        // without, but never more than the pool.
        if (attempt > 0) {
            size_t window =
                std::min(pool.size(), size_t(count) + 1 + size_t(attempt) / (keepOrder ? 4 : 2));
            // In sections 0 to 2 an ordered pool keeps its first word in place, so the most
            // preferred word is part of every attempt.
            std::shuffle(pool.begin() + (keepOrder && section <= 2 ? 1 : 0),
                         pool.begin() + std::ptrdiff_t(window), rng_);
        }
        std::vector<std::string> choice(pool.begin(), pool.begin() + count);
        std::vector<int> lengths;
        int total = 0;
        for (auto& w : choice) {
            lengths.push_back(Length(w));
            total += lengths.back();
        }
        auto plan = WordRowLayout::Plan(lengths, 10);
        int placed = 0;
        // A hive takes at most 25 letters in all, however well the rows would fit.
        bool fits = total <= 25;
        for (auto& row : plan) {
            // The plan itself is checked: each row must be at most 10 wide, and the number of
            // placed words must equal count, so a plan that leaves a word out is refused. Gaps are
            // row items but not words.
            fits = fits && WordRowLayout::Width(row, lengths) <= 10;
            for (int item : row) placed += item != WordRowLayout::gap;
        }
        if (fits && placed == count) {
            picked = choice;
            return true;
        }
    }
    return false;
}

// Tries to build the whole level from one theme. On false, level and the records of use are
// unchanged, though random numbers have been drawn and placement steps counted.
bool CareerPlanner::TryTheme(size_t index, int number, bool needFresh, LevelContent& level) {
    int section = SectionOf(number);
    Difficulty d = DifficultyOf(section);
    bool hidden = IsHidden(number);
    const Theme& theme = themes_[index];
    ThemeUse& use = use_[index];
    std::uniform_int_distribution<int> hivesDist(d.hivesMin, d.hivesMax),
        wordsDist(d.wordsMin, d.wordsMax);
    int hives = hivesDist(rng_);
    std::vector<std::string> taken;
    std::vector<HiveContent> built;
    for (int h = 0; h < hives; ++h) {
        std::vector<std::string> words;
        bool opening = hidden && h == 0;
        auto pool = Pool(theme, use, number, section, hidden, taken);
        // The book's order is kept through section 4, except in a hidden level's first hive, whose
        // pool was shuffled to vary the opening.
        if (!PickWords(pool, wordsDist(rng_), section, !opening && section <= 4, words))
            return false;
        HivePlacer placer(language_, placement_);
        auto shown = placer.PlaceWithRowsInOrder(words);
        // Counted before the result is checked, so failed placements add to the total as well.
        stats_.placementSteps += placer.steps();
        if (!shown) return false;
        built.push_back(*shown);
        taken.insert(taken.end(), words.begin(), words.end());
    }
    // One answer that is new under this question is enough; the others may be repeats.
    bool anyFresh = std::any_of(taken.begin(), taken.end(),
                                [&](const std::string& w) { return !use.answered.count(w); });
    if (needFresh && !anyFresh) return false;
    std::vector<std::string> set = taken;
    // Sorting makes the key independent of word order, so the same words split differently over
    // the hives still count as the same set.
    std::sort(set.begin(), set.end());
    std::string key;
    for (auto& w : set) key += w + ",";
    // The last check that can fail, so a theme refused earlier does not use up its word set. The
    // sets are shared by all themes.
    if (!wordSets_.insert(key).second) return false;
    // The level is accepted from here on, and the records below must all be updated together,
    // since Candidates and Pool read them for the next levels.
    for (auto& w : taken) lastUse_[w] = number;
    ++use.uses;
    use.last = number;
    use.answered.insert(taken.begin(), taken.end());
    // The first word of the first hive, which Pool moves back the next time this theme is hidden.
    if (hidden) use.opening = taken.front();
    stats_.staleLevels += !anyFresh;
    level.hives = std::move(built);
    return true;
}

bool CareerPlanner::PlanLevel(int number, LevelContent& level, std::string& question,
                              bool needFresh) {
    int section = SectionOf(number);
    auto candidates = Candidates(number, section);
    // Cut after the ranking, so the themes dropped are the least preferred ones.
    if (candidates.size() > kTriesPerLevel) candidates.resize(kTriesPerLevel);
    for (size_t index : candidates) {
        if (!TryTheme(index, number, needFresh, level)) {
            // Counts each refused try under its question. A level that needs the second pass can
            // add to the same question twice.
            ++stats_.failedTries[themes_[index].question];
            continue;
        }
        question = themes_[index].question;
        ++stats_.levelsPerSection[section];
        // A hive string with k dashes is counted under k + 1, so A-B-C counts as 3.
        for (auto& h : level.hives)
            ++stats_.hiveSizes[int(std::count(h.hiveString.begin(), h.hiveString.end(), '-')) + 1];
        return true;
    }
    return false;
}

// Levels are planned in ascending order because the spacing rules compare each number with earlier
// uses. On failure, out keeps the levels planned so far and error names the one that failed.
bool CareerPlanner::Plan(int levels, CareerContent& out, std::string& error) {
    out = {};
    // Four uses each when the book has the themes for it; a smaller book spreads its
    // themes evenly (the least-used first) and the figures say how far it is from four.
    int even = themes_.empty() ? 0 : int((size_t(levels) + themes_.size() - 1) / themes_.size());
    // The even share is rounded up: 1500 levels over 400 themes give 4, so the cap is at least 5.
    // The extra use leaves room for themes that cannot be placed as often as others.
    useCap_ = std::max(kThemeUses, even + 1);
    for (int number = 1; number <= levels; ++number) {
        LevelContent level;
        level.levelID = 1000 + number;
        std::string question;
        // A level that asks nothing new under its question is the last resort, and counted.
        if (!PlanLevel(number, level, question, true) &&
            !PlanLevel(number, level, question, false)) {
            error = "level " + std::to_string(number) + " (section " +
                    std::to_string(SectionOf(number)) +
                    "): no theme that may come back has enough unused words that fit; add themes "
                    "or words";
            return false;
        }
        // The question and its level are added as a pair under the same ID, which starts at 1001
        // for level 1.
        out.categories.push_back({level.levelID, question});
        out.levels.push_back(std::move(level));
        // The carriage return lets each progress line overwrite the one before; only the last
        // level ends the line.
        if (number % 250 == 0 || number == levels)
            std::printf("%s: %d of %d levels\r%s", language_.c_str(), number, levels,
                        number == levels ? "\n" : "");
        std::fflush(stdout);
    }
    // Filled in only when the whole plan succeeds, as a theme may still find a place until the
    // last level.
    stats_.neverPlaced.clear();
    for (size_t i = 0; i < themes_.size(); ++i)
        if (use_[i].uses == 0) stats_.neverPlaced.push_back(themes_[i].question);
    return true;
}

}  // namespace hh::levelgen
