#pragma once
// Places a hive's words on the 5 x 5 grid: each word a path of neighbouring tiles,
// no tile shared, the tiles one patch around the centre, and every word spelled
// along exactly one path of the hive (so the player finds exactly its tiles).
// A depth-first search with a step budget; its seeded source makes it the same everywhere
// (levelgen's career and the game's daily puzzle share it).
#include <optional>
#include <string>
#include <vector>

#include "game/content/ContentRecords.h"
#include "game/content/SeededRandom.h"

namespace hh {

class HivePlacer {
public:
    HivePlacer(std::string language, SeededRandom& rng)
        : language_(std::move(language)), rng_(rng) {}
    /// The hive for the words (upper case), or nothing when no placement was found.
    std::optional<HiveContent> Place(const std::vector<std::string>& words);
    /// The same, tried longest word first (long words are the hardest to place), with the
    /// rows in the order of `words` and the word ids numbered in that order from 1.
    std::optional<HiveContent> PlaceWithRowsInOrder(const std::vector<std::string>& words);
    long steps() const { return steps_; }

private:
    struct Cell {
        int row, column;
    };
    bool PlaceWord(size_t k);
    bool Extend(size_t k, size_t letter, std::vector<Cell>& path);
    std::vector<Cell> Starts(size_t k);
    std::vector<Cell> FreeNeighbours(const Cell& c);
    int Touching(const Cell& c) const;
    bool UniqueSoFar(size_t placedWords) const;
    int CountPaths(size_t word) const;
    int Walk(int row, int column, const std::vector<int>& ids, size_t depth, bool seen[6][6]) const;
    HiveContent Build(size_t placedWords) const;

    std::string language_;
    SeededRandom& rng_;
    std::vector<std::vector<std::string>> letters_;  // per word, its letters
    std::vector<std::vector<int>> ids_;              // the same letters as small numbers
    int grid_[6][6] = {};                            // letter number on each cell, -1 when free
    std::vector<std::string> words_;
    std::vector<std::vector<Cell>> paths_;
    bool used_[6][6] = {};
    long steps_ = 0, budget_ = 0;
};

}  // namespace hh
