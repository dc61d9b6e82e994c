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
    /// The row and column of a tile name ("2_3"), both 1 to 5; false for any other text.
    static bool ParseTileName(const std::string& name, int& row, int& column);
    /// Grid neighbours of a tile (row, column), as the hive layout connects them.
    static std::vector<std::pair<int, int>> Neighbours(int row, int column);
    static bool AreNeighbours(const std::string& a, const std::string& b);
    /// What is wrong with one hive, each problem a sentence; empty when it is sound.
    static std::vector<std::string> CheckHive(const DMHive& hive, const std::string& language);
    /// Problems of one level of a career (0-based index): its question, its hives and
    /// theirs, each prefixed with the level. The game runs these before it builds a level.
    static std::vector<std::string> CheckLevel(const DMCareer& career, size_t index, const std::string& language);
    /// Problems of a whole career, each prefixed with the level it is in.
    static std::vector<std::string> CheckCareer(const DMCareer& career, const std::string& language);

    // ---- what the shipped content keeps beyond what the game needs ----

    /// The hive's tiles form one patch of neighbours.
    static bool IsConnected(const DMHive& hive);
    /// How many paths along neighbouring tiles of the hive spell the word (each tile once).
    static int SpellingPaths(const DMHive& hive, const std::string& word, const std::string& language);
    /// A player can only find each word on its own tiles, 2 to 10 letters, rows fit 10 cells.
    static std::vector<std::string> CheckHiveForPlay(const DMHive& hive, const std::string& language);
    /// Every hive playable as above, no repeated word set, no word again within `spacing` levels.
    static std::vector<std::string> CheckCareerForPlay(const DMCareer& career, const std::string& language,
                                                       int spacing = 30);
    static std::vector<std::string> LettersOf(const std::string& word);
    /// The tutorial plays just before the career: none of its levels asks a question of the
    /// career's first `opening` levels or holds one of their words, so nothing seems played twice.
    static std::vector<std::string> CheckTutorialApart(const DMCareer& tutorial, const DMCareer& career,
                                                       size_t opening = 10);
};

}  // namespace hh
