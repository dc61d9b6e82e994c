/*
 * Checks a hive's tiles, letters and words against each other and gathers every problem as a
 * sentence instead of stopping at the first. CheckCareer finds the level for each category and
 * runs CheckHive on its hives, adding the place to each message. The checks rest on parallel
 * order: letter number j belongs to tile j of hiveString, and step i of a word's path to its
 * character i.
 */
#include "game/puzzle/content/ContentChecks.h"

#include <algorithm>
#include <set>

#include "game/app/UtilScript.h"
#include "game/puzzle/ManagerBase.h"

namespace hh {

namespace {
// Accepts exactly three characters: "2_3" gives row 2 and column 3, while "2_10" and "0_3" are
// refused and leave the outputs unset.
bool ParseName(const std::string& name, int& row, int& column) {
    if (name.size() != 3 || name[1] != '_' || name[0] < '1' || name[0] > '5' || name[2] < '1' || name[2] > '5')
        return false;
    row = name[0] - '0';
    column = name[2] - '0';
    return true;
}
// Splits UTF-8 text into characters by keeping continuation bytes (10xxxxxx) with the byte before
// them: "ÇA" is three bytes but two letters. Counting bytes would make such words seem longer than
// their paths.
std::vector<std::string> Letters(const std::string& word) {
    std::vector<std::string> out;
    for (size_t i = 0; i < word.size();) {
        size_t len = 1;
        while (i + len < word.size() && (static_cast<unsigned char>(word[i + len]) & 0xC0) == 0x80) ++len;
        out.push_back(word.substr(i, len));
        i += len;
    }
    return out;
}
}  // namespace

std::vector<std::pair<int, int>> ContentChecks::Neighbours(int r, int c) {
    std::vector<std::pair<int, int>> all = {{r - 1, c}, {r + 1, c}};
    // Odd columns sit half a tile lower, so their side neighbours are in the same row and the
    // next; for even columns, the row before and the same. Tile 2_3 touches 2_2, 2_4, 3_2 and 3_4
    // at its sides.
    if (c % 2) all.insert(all.end(), {{r, c - 1}, {r, c + 1}, {r + 1, c - 1}, {r + 1, c + 1}});
    else all.insert(all.end(), {{r - 1, c - 1}, {r - 1, c + 1}, {r, c - 1}, {r, c + 1}});
    // Drops places off the grid: 1_1 keeps only 2_1, 1_2 and 2_2.
    std::erase_if(all, [](auto& p) { return p.first < 1 || p.first > 5 || p.second < 1 || p.second > 5; });
    return all;
}

bool ContentChecks::AreNeighbours(const std::string& a, const std::string& b) {
    int ar, ac, br, bc;
    // A malformed name is a neighbour of nothing, which also keeps the unset numbers from being
    // used.
    if (!ParseName(a, ar, ac) || !ParseName(b, br, bc)) return false;
    auto n = Neighbours(ar, ac);
    return std::find(n.begin(), n.end(), std::make_pair(br, bc)) != n.end();
}

std::vector<std::string> ContentChecks::CheckHive(const DMHive& hive, const std::string& language) {
    std::vector<std::string> problems;
    std::vector<std::string> positions = SplitNames(hive.hiveString);
    std::set<std::string> unique;
    for (const std::string& p : positions) {
        int r, c;
        if (!ParseName(p, r, c)) problems.push_back("tile position \"" + p + "\" is not row_column on the 5 x 5 grid");
        if (!unique.insert(p).second) problems.push_back("tile " + p + " is listed twice");
    }
    // Surplus letters are accepted; only a tile without a letter is a problem.
    if (hive.letters.size() < positions.size()) problems.push_back("fewer letters than tiles");
    if (hive.words.empty() || hive.words.size() > 4) problems.push_back("a hive needs one to four words");
    std::set<int> ids;
    // Shared by all words of the hive, so a tile taken by an earlier word is noticed in a later
    // one.
    std::set<std::string> used;
    size_t letterCount = 0;
    for (const DMWord& w : hive.words) {
        std::string label = "word \"" + w.answerDecoded + "\"";
        if (!ids.insert(w.id).second) problems.push_back(label + ": id " + std::to_string(w.id) + " is used twice");
        std::vector<std::string> path = SplitNames(w.answer);
        std::vector<std::string> letters = Letters(w.answerDecoded);
        letterCount += letters.size();
        if (path.size() != letters.size()) problems.push_back(label + ": the path and the word differ in length");
        for (size_t i = 0; i < path.size(); ++i) {
            auto at = std::find(positions.begin(), positions.end(), path[i]);
            if (at == positions.end()) {
                problems.push_back(label + ": tile " + path[i] + " is not in the hive");
                // Without a position in the hive there is no letter number to decode, so the
                // remaining checks of this step are skipped.
                continue;
            }
            if (!used.insert(path[i]).second) problems.push_back(label + ": tile " + path[i] + " belongs to two words");
            if (i > 0 && !AreNeighbours(path[i - 1], path[i]))
                problems.push_back(label + ": " + path[i - 1] + " and " + path[i] + " are not neighbours");
            size_t j = size_t(at - positions.begin());
            // Lists that are too short were reported above; here they must only not be read past
            // their end.
            if (j < hive.letters.size() && i < letters.size()) {
                std::string decoded;
                try {
                    decoded = UtilScript::GetEncodedLetter(hive.letters[j], language);
                } catch (const std::out_of_range&) {
                    // A number outside the code becomes a problem like the others, so one bad
                    // letter does not end the whole check.
                    problems.push_back(label + ": letter number " + std::to_string(hive.letters[j]) + " is not in the code");
                    continue;
                }
                if (decoded != letters[i])
                    problems.push_back(label + ": tile " + path[i] + " decodes to \"" + decoded + "\", not \"" + letters[i] + "\"");
            }
        }
    }
    // Totals such as 4 + 5 letters for 9 tiles prove full use only together with the checks above,
    // since a tile used twice could hide one left out.
    if (letterCount != positions.size()) problems.push_back("the words do not use every tile exactly once");
    return problems;
}

std::vector<std::string> ContentChecks::CheckCareer(const DMCareer& career, const std::string& language) {
    std::vector<std::string> problems;
    for (size_t i = 0; i < career.categories.size(); ++i) {
        const DMCategory& cat = career.categories[i];
        std::string where = "level " + std::to_string(i + 1) + " (\"" + cat.name + "\")";
        // The category's id picks the level, not its position, and the first level with that id
        // wins.
        auto level = std::find_if(career.levels.begin(), career.levels.end(),
                                  [&](const DMLevel& l) { return l.levelID == cat.id; });
        if (level == career.levels.end()) {
            problems.push_back(where + ": no level has the id " + std::to_string(cat.id));
            continue;
        }
        if (level->hives.empty()) problems.push_back(where + ": has no hives");
        for (size_t h = 0; h < level->hives.size(); ++h)
            for (const std::string& p : CheckHive(level->hives[h], language))
                problems.push_back(where + " hive " + std::to_string(h + 1) + ": " + p);
    }
    return problems;
}

}  // namespace hh
