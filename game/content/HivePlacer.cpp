/*
 * Searches for a way to lay words on the grid, backtracking across words as well as letters. Place
 * resets the state and calls PlaceWord, which picks a first tile; Extend adds the other letters,
 * checks uniqueness and calls PlaceWord for the next word, so a dead end there reopens earlier
 * choices. The recursion shares grid_, used_ and paths_: a failed step undoes its own tiles, a
 * successful one leaves them for Build to read. The shuffles draw from the caller's random source,
 * so changing the number or order of draws changes the hives a seed gives.
 */
#include "game/content/HivePlacer.h"

#include <algorithm>

#include "game/content/ContentChecks.h"
#include "game/content/LetterCode.h"

namespace hh {

std::optional<HiveContent> HivePlacer::Place(const std::vector<std::string>& words) {
    words_ = words;
    letters_.clear();
    ids_.clear();
    std::vector<std::string> known;
    size_t total = 0;
    for (const std::string& w : words) {
        letters_.push_back(ContentChecks::LettersOf(w));
        ids_.emplace_back();
        // Equal letters get equal numbers across all the words, in order of first sight: CAB then
        // BAD become 0 1 2 and 2 1 3. The path search can then compare ints instead of strings.
        for (const std::string& l : letters_.back()) {
            auto at = std::find(known.begin(), known.end(), l);
            if (at == known.end()) at = known.insert(known.end(), l);
            ids_.back().push_back(int(at - known.begin()));
        }
        total += letters_.back().size();
    }
    for (auto& row : grid_) std::fill(std::begin(row), std::end(row), -1);
    if (total > 25 || words.empty()) return std::nullopt;
    paths_.assign(words.size(), {});
    for (auto& row : used_) std::fill(std::begin(row), std::end(row), false);
    // steps_ runs on from call to call, so this gives each call 12000 steps of its own. Once they
    // are spent, each loop stops at its next try and the whole search unwinds.
    budget_ = steps_ + 12000;
    if (!PlaceWord(0)) return std::nullopt;
    return Build(words.size());
}

int HivePlacer::Touching(const Cell& c) const {
    int n = 0;
    for (auto [r, col] : ContentChecks::Neighbours(c.row, c.column)) n += used_[r][col];
    return n;
}

std::vector<HivePlacer::Cell> HivePlacer::FreeNeighbours(const Cell& c) {
    std::vector<Cell> out;
    for (auto [r, col] : ContentChecks::Neighbours(c.row, c.column))
        if (!used_[r][col]) out.push_back({r, col});
    // Shuffled first, then sorted stably: ties keep their seeded order, which std::sort would
    // leave to the library.
    rng_.Shuffle(out.begin(), out.end());
    // Hug the patch: cells touching more placed tiles first keep the hive compact.
    std::stable_sort(out.begin(), out.end(),
                     [this](const Cell& a, const Cell& b) { return Touching(a) > Touching(b); });
    return out;
}

std::vector<HivePlacer::Cell> HivePlacer::Starts(size_t k) {
    std::vector<Cell> out;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c) {
            if (used_[r][c]) continue;
            if (k > 0 && Touching({r, c}) == 0) continue;  // the patch stays in one piece
            out.push_back({r, c});
        }
    rng_.Shuffle(out.begin(), out.end());
    if (k == 0)  // the first word starts near the middle
        std::stable_sort(out.begin(), out.end(), [](const Cell& a, const Cell& b) {
            return std::abs(a.row - 3) + std::abs(a.column - 3) <
                   std::abs(b.row - 3) + std::abs(b.column - 3);
        });
    return out;
}

bool HivePlacer::PlaceWord(size_t k) {
    if (k == words_.size()) return true;
    for (const Cell& start : Starts(k)) {
        if (++steps_ > budget_) return false;
        std::vector<Cell> path{start};
        used_[start.row][start.column] = true;
        grid_[start.row][start.column] = ids_[k][0];
        if (Extend(k, 1, path)) return true;
        used_[start.row][start.column] = false;
        grid_[start.row][start.column] = -1;
    }
    return false;
}

bool HivePlacer::Extend(size_t k, size_t letter, std::vector<Cell>& path) {
    if (letter == letters_[k].size()) {
        paths_[k] = path;
        // Earlier words are checked again too, as the new tiles may open a second path for them.
        // Further tiles can add paths but never remove one, so a failure here rules out everything
        // below this placement.
        if (UniqueSoFar(k + 1) && PlaceWord(k + 1)) return true;
        paths_[k].clear();
        return false;
    }
    for (const Cell& next : FreeNeighbours(path.back())) {
        if (++steps_ > budget_) return false;
        used_[next.row][next.column] = true;
        grid_[next.row][next.column] = ids_[k][letter];
        path.push_back(next);
        if (Extend(k, letter + 1, path)) return true;
        path.pop_back();
        used_[next.row][next.column] = false;
        grid_[next.row][next.column] = -1;
    }
    return false;
}

// Reads what a successful search left in paths_. Tile names and letter numbers are appended in
// step, so entry i of letters belongs to position i of hiveString. That holds only while each
// letter stands exactly once in the language's code, since a letter not found adds no number.
HiveContent HivePlacer::Build(size_t placedWords) const {
    HiveContent hive;
    const auto& code = language_ == "tr" ? LetterCode::encodedTR() : LetterCode::encodedEN();
    for (size_t k = 0; k < placedWords; ++k) {
        WordContent w;
        w.id = int(k) + 1;
        w.answerDecoded = words_[k];
        for (size_t i = 0; i < paths_[k].size(); ++i) {
            std::string name =
                std::to_string(paths_[k][i].row) + "_" + std::to_string(paths_[k][i].column);
            w.answer += (i ? "-" : "") + name;
            hive.hiveString += (hive.hiveString.empty() ? "" : "-") + name;
            for (auto& [number, l] : code)
                if (l == letters_[k][i]) hive.letters.push_back(number);
        }
        hive.words.push_back(w);
    }
    return hive;
}

namespace {
/// Grid neighbours of every cell, worked out once.
const std::vector<std::pair<int, int>>& NeighboursOf(int row, int column) {
    // Rows and columns run from 1 to 5 and a cell's slot is row * 6 + column, so cell 5_5 takes
    // slot 35, the last of the 36.
    static const auto table = [] {
        std::vector<std::vector<std::pair<int, int>>> t(36);
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c) t[size_t(r * 6 + c)] = ContentChecks::Neighbours(r, c);
        return t;
    }();
    return table[size_t(row * 6 + column)];
}
}  // namespace

// Counts the ways to spell the letters after ids[depth], which already lies on the given cell. The
// caller must have marked that cell in seen, or the path could cross it again. Free cells hold -1
// and so match no letter.
int HivePlacer::Walk(int row, int column, const std::vector<int>& ids, size_t depth,
                     bool seen[6][6]) const {
    if (depth + 1 == ids.size()) return 1;
    int count = 0;
    for (auto [r, c] : NeighboursOf(row, column))
        if (!seen[r][c] && grid_[r][c] == ids[depth + 1]) {
            seen[r][c] = true;
            count += Walk(r, c, ids, depth + 1, seen);
            seen[r][c] = false;
        }
    return count;
}

int HivePlacer::CountPaths(size_t word) const {
    const std::vector<int>& ids = ids_[word];
    bool seen[6][6] = {};
    int count = 0;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            if (grid_[r][c] == ids[0]) {
                seen[r][c] = true;
                count += Walk(r, c, ids, 0, seen);
                seen[r][c] = false;
            }
    // A palindrome's path and its reverse spell it alike: one way to find it.
    return ContentChecks::IsPalindrome(letters_[word]) ? count / 2 : count;
}

bool HivePlacer::UniqueSoFar(size_t placedWords) const {
    // Each placed word is spelled along exactly one path of the tiles placed so far.
    for (size_t w = 0; w < placedWords; ++w)
        if (CountPaths(w) != 1) return false;
    return true;
}

std::optional<HiveContent> HivePlacer::PlaceWithRowsInOrder(const std::vector<std::string>& words) {
    auto length = [](const std::string& w) { return ContentChecks::LettersOf(w).size(); };
    std::vector<std::string> longestFirst = words;
    std::stable_sort(
        longestFirst.begin(), longestFirst.end(),
        [&](const std::string& a, const std::string& b) { return length(a) > length(b); });
    auto hive = Place(longestFirst);
    if (!hive) return std::nullopt;
    HiveContent shown = *hive;
    // Only the word list goes back to the asked order; hiveString and letters keep the
    // longest-first order in which they match each other.
    shown.words.clear();
    for (const std::string& w : words)
        for (const WordContent& placed : hive->words)
            if (placed.answerDecoded == w) shown.words.push_back(placed);
    for (size_t i = 0; i < shown.words.size(); ++i) shown.words[i].id = int(i) + 1;
    return shown;
}

}  // namespace hh
