#include "game/content/DailyPuzzleMaker.h"

#include <algorithm>

#include "game/content/ContentChecks.h"
#include "game/content/HivePlacer.h"
#include "game/content/SeededRandom.h"
#include "game/content/WordRowLayout.h"

namespace hh {

namespace {
constexpr int kHiveLetters = 22;    // at most, so the placement search finds room quickly
constexpr int kAttempts = 12;       // word choices tried per theme before the next theme
constexpr size_t kThemeTries = 24;  // themes tried per pass before giving up
constexpr uint64_t kOrderSeed = 0xDA11;

int Length(const std::string& word) { return int(ContentChecks::LettersOf(word).size()); }

bool Usable(const std::string& word) {
    int n = Length(word);
    return n >= DailyPuzzleMaker::kShortest && n <= DailyPuzzleMaker::kLongest;
}

uint64_t LanguageNumber(const std::string& language) { return language == "tr" ? 2 : 1; }

/// FNV-1a of the text: a theme's puzzle on a day depends on its question, not its place.
uint64_t TextHash(const std::string& text) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

/// The words fit one hive and its three word rows.
bool FitsOneHive(const std::vector<std::string>& words) {
    std::vector<int> lengths;
    int total = 0;
    for (const std::string& w : words) {
        lengths.push_back(Length(w));
        total += lengths.back();
    }
    if (total > kHiveLetters) return false;
    int placed = 0;
    for (const auto& row : WordRowLayout::Plan(lengths, 10)) {
        if (WordRowLayout::Width(row, lengths) > 10) return false;
        for (int item : row) placed += item != WordRowLayout::gap;
    }
    return placed == int(words.size());
}

/// Splits the shuffled answers into hives of up to the counts asked, each word taken in
/// turn where it still fits (a fourth word needs a short neighbour to share its row);
/// false when a hive is left with fewer than three.
bool SplitIntoHives(const std::vector<std::string>& pool, const std::vector<int>& counts,
                    std::vector<std::vector<std::string>>& hives) {
    hives.assign(counts.size(), {});
    std::vector<bool> taken(pool.size(), false);
    for (size_t h = 0; h < counts.size(); ++h) {
        for (size_t i = 0; i < pool.size() && int(hives[h].size()) < counts[h]; ++i) {
            if (taken[i]) continue;
            hives[h].push_back(pool[i]);
            if (FitsOneHive(hives[h])) taken[i] = true;
            else hives[h].pop_back();
        }
        if (int(hives[h].size()) < DailyPuzzleMaker::kWordsMin) return false;
    }
    return true;
}

/// One hive placed, its rows in the order the words were drawn; nothing when no
/// placement keeps every rule.
std::optional<HiveContent> PlaceHive(const std::vector<std::string>& words,
                                     const std::string& language, SeededRandom& random) {
    auto shown = HivePlacer(language, random).PlaceWithRowsInOrder(words);
    if (!shown) return std::nullopt;
    if (!ContentChecks::CheckHive(*shown, language).empty() ||
        !ContentChecks::CheckHiveForPlay(*shown, language).empty())
        return std::nullopt;
    return shown;
}

size_t TileCount(const HiveContent& hive) {
    return size_t(std::count(hive.hiveString.begin(), hive.hiveString.end(), '-')) + 1;
}
}  // namespace

DailyPuzzleMaker::DailyPuzzleMaker(const CareerContent& career, std::string language)
    : language_(std::move(language)) {
    for (DailyTheme& theme : DailyThemes::FromCareer(career)) {
        std::erase_if(theme.answers, [](const std::string& w) { return !Usable(w); });
        if (int(theme.answers.size()) >= kHivesMin * kWordsMin) themes_.push_back(std::move(theme));
    }
    order_.resize(themes_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    SeededRandom random(SeededRandom::Mix(kOrderSeed, LanguageNumber(language_)));
    random.Shuffle(order_.begin(), order_.end());
}

std::vector<std::string> DailyPuzzleMaker::ThemeOrder() const {
    std::vector<std::string> questions;
    for (size_t i : order_) questions.push_back(themes_[i].question);
    return questions;
}

std::vector<size_t> DailyPuzzleMaker::CandidatesFor(const CalendarDate& date) const {
    // The day's own theme, then those half the walk away: the days near this one ask
    // none of them.
    const int64_t n = int64_t(order_.size());
    const int64_t first = ((date.DayNumber() % n) + n) % n;
    std::vector<size_t> out;
    for (int64_t k = 0; k < n && out.size() < kThemeTries; ++k) {
        int64_t offset = k == 0 ? 0 : n / 2 + k - 1;
        size_t theme = order_[size_t((first + offset) % n)];
        if (std::find(out.begin(), out.end(), theme) == out.end()) out.push_back(theme);
    }
    return out;
}

std::optional<LevelContent> DailyPuzzleMaker::TryTheme(const DailyTheme& theme,
                                                       const CalendarDate& date) const {
    SeededRandom random(SeededRandom::Mix(uint64_t(date.DayNumber()),
                                          TextHash(theme.question) ^ LanguageNumber(language_)));
    const int available = int(theme.answers.size());
    int hiveCount = random.Between(kHivesMin, kHivesMax);
    if (available < hiveCount * kWordsMin) hiveCount = kHivesMin;
    std::vector<int> counts;
    int total = 0;
    for (int h = 0; h < hiveCount; ++h)
        total += counts.emplace_back(random.Between(kWordsMin, kWordsMax));
    for (int h = hiveCount - 1; h >= 0 && total > available; --h)
        if (counts[size_t(h)] > kWordsMin) --counts[size_t(h)], --total;

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::vector<std::string> pool = theme.answers;
        random.Shuffle(pool.begin(), pool.end());
        std::vector<std::vector<std::string>> split;
        if (!SplitIntoHives(pool, counts, split)) continue;
        LevelContent level;
        level.levelID = date.Compact();
        for (const auto& words : split) {
            auto hive = PlaceHive(words, language_, random);
            if (!hive) break;
            level.hives.push_back(std::move(*hive));
        }
        if (level.hives.size() != split.size()) continue;
        // The smaller hives first: the day opens gently and ends on its largest hive.
        std::stable_sort(
            level.hives.begin(), level.hives.end(),
            [](const HiveContent& a, const HiveContent& b) { return TileCount(a) < TileCount(b); });
        return level;
    }
    return std::nullopt;
}

std::optional<DailyPuzzle> DailyPuzzleMaker::Make(const CalendarDate& date,
                                                  const std::set<std::string>& avoid) const {
    if (themes_.empty()) return std::nullopt;
    std::vector<size_t> candidates = CandidatesFor(date);
    // Themes met lately are passed over while another will do.
    for (bool keepAvoiding : {true, false})
        for (size_t index : candidates) {
            const DailyTheme& theme = themes_[index];
            // The first pass skips the themes met lately; the second tries only those.
            if (keepAvoiding == bool(avoid.count(theme.question))) continue;
            if (auto level = TryTheme(theme, date))
                return DailyPuzzle{date, theme.question, std::move(*level)};
        }
    return std::nullopt;
}

}  // namespace hh
