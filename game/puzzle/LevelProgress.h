#pragma once
// What the player has done on the level they are playing, kept in the profile for
// each language, so that leaving the level or the game loses nothing: how many of
// its hives are solved, the words found in the hive in play and the cells opened by
// hints (paid for, so never lost). Solving or passing the level clears it.
//
// Stored as text: "level;hives solved;word id,word id;word id/tile,word id/tile",
// for example "41;1;7,9;8/2_3".
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hh {

struct LevelProgress {
    int level = -1;       // the career counter of the level (its number less one)
    int hivesSolved = 0;  // hives solved before the one in play
    std::vector<int> foundWords;
    std::vector<std::pair<int, std::string>> hintedCells;  // word id, tile name of the cell

    bool operator==(const LevelProgress&) const = default;
    bool IsFor(int careerLevel) const { return level == careerLevel; }
    bool empty() const { return hivesSolved == 0 && foundWords.empty() && hintedCells.empty(); }

    std::string Serialize() const;
    /// The progress written by Serialize; nothing for any other text.
    static std::optional<LevelProgress> Parse(const std::string& text);

    /// The profile's progress for a language; a fresh one for `careerLevel` when the
    /// stored one is of another level or does not read (logged).
    static LevelProgress Load(const std::string& language, int careerLevel);
    void Save(const std::string& language) const;
    static void Clear(const std::string& language);
    static std::string KeyFor(const std::string& language) { return "level_progress_" + language; }
};

}  // namespace hh
