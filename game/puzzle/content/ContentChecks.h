#pragma once
// The rules the level content must keep, which the game relies on without
// checking while it plays: tile names on the grid, answers along neighbouring
// tiles, every tile in exactly one word, ids unique in a hive, letters that decode
// to the words, questions that name a level.
#include <string>
#include <vector>

#include "game/puzzle/content/DMModel.h"

namespace hh {

class ContentChecks {
public:
    /// Grid neighbours of a tile (row, column), as the hive layout connects them.
    static std::vector<std::pair<int, int>> Neighbours(int row, int column);
    static bool AreNeighbours(const std::string& a, const std::string& b);
    /// What is wrong with one hive, each problem a sentence; empty when it is sound.
    static std::vector<std::string> CheckHive(const DMHive& hive, const std::string& language);
    /// Problems of a whole career, each prefixed with the level it is in.
    static std::vector<std::string> CheckCareer(const DMCareer& career, const std::string& language);
};

}  // namespace hh
