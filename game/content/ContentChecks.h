#pragma once
// The rules the level content must keep, which the game relies on without
// checking while it plays: tile names on the grid, answers along neighbouring
// tiles, every tile in exactly one word, ids unique in a hive, letters that decode
// to the words, questions that name a level.
#include <string>
#include <vector>

#include "game/content/ContentRecords.h"

namespace hh {

/// How varied a career is and how hard its late levels are, as its content is judged.
struct CareerFigures {
    int levels = 0;
    int questions = 0;  // distinct questions
    int mostUses = 0;   // the most levels any one question asks
    int shortestReturn =
        0;  // the fewest levels between two uses of a question; 0 when none returns
    int repeatedLevels = 0;     // levels whose every answer came before under the same question
    int lateFrom = 0;           // the first level of the late figures below
    double lateMeanLength = 0;  // mean letters per answer from `lateFrom` on
    double lateLongShare = 0;   // the share of those answers with 7 or more letters
};

class ContentChecks {
public:
    /// The row and column of a tile name ("2_3"), both 1 to 5; false for any other text.
    static bool ParseTileName(const std::string& name, int& row, int& column);
    /// Grid neighbours of a tile (row, column), as the hive layout connects them.
    static std::vector<std::pair<int, int>> Neighbours(int row, int column);
    static bool AreNeighbours(const std::string& a, const std::string& b);
    /// What is wrong with one hive, each problem a sentence; empty when it is sound.
    static std::vector<std::string> CheckHive(const HiveContent& hive, const std::string& language);
    /// Problems of one level of a career (0-based index): its question, its hives and
    /// theirs, each prefixed with the level. The game runs these before it builds a level.
    static std::vector<std::string> CheckLevel(const CareerContent& career, size_t index,
                                               const std::string& language);
    /// Problems of a whole career, each prefixed with the level it is in.
    static std::vector<std::string> CheckCareer(const CareerContent& career,
                                                const std::string& language);

    // ---- what the shipped content keeps beyond what the game needs ----

    /// The hive's tiles form one patch of neighbours.
    static bool IsConnected(const HiveContent& hive);
    /// How many paths along neighbouring tiles of the hive spell the word (each tile once);
    /// a palindrome's path and its reverse count as one.
    static int SpellingPaths(const HiveContent& hive, const std::string& word,
                             const std::string& language);
    /// A player can only find each word on its own tiles, 2 to 10 letters, rows fit 10 cells.
    static std::vector<std::string> CheckHiveForPlay(const HiveContent& hive,
                                                     const std::string& language);
    /// Every hive playable as above, no repeated word set, no word again within `spacing` levels.
    static std::vector<std::string> CheckCareerForPlay(const CareerContent& career,
                                                       const std::string& language,
                                                       int spacing = 30);
    static std::vector<std::string> LettersOf(const std::string& word);
    /// The figures of a career; the late ones over levels `lateFrom` (1-based) to the end.
    static CareerFigures FiguresOf(const CareerContent& career, int lateFrom);
    /// The letters read the same backwards (KAYAK, NOON).
    static bool IsPalindrome(const std::vector<std::string>& letters);
    /// The traced tiles ("2_2-2_3-...") are the answer's path, in either direction. Only a
    /// palindrome spells its word both ways, so the reverse counts for no other word.
    static bool TracesWord(const std::string& answer, const std::string& sequence);
    /// The tutorial plays just before the career: none of its levels asks a question of the
    /// career's first `opening` levels or holds one of their words, so nothing seems played twice.
    static std::vector<std::string> CheckTutorialApart(const CareerContent& tutorial,
                                                       const CareerContent& career,
                                                       size_t opening = 10);
};

}  // namespace hh
