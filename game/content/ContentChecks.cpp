/*
 * Judges level content against the rules of play and returns each breach as a sentence, so one run
 * can show many problems instead of stopping at the first. CheckCareer calls CheckLevel for each
 * position, which calls CheckHive; CheckCareerForPlay starts from CheckCareer and adds the
 * stricter CheckHiveForPlay and the rules on repeated words. Adjacency of tiles comes from
 * Neighbours alone. Questions and levels are paired by id, while the question's position gives the
 * level number used in messages. No state is kept between calls.
 */
#include "game/content/ContentChecks.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "game/content/LetterCode.h"
#include "game/content/WordRowLayout.h"
#include "game/text/Utf8.h"

namespace hh {

// The length is tested first, so the indexing after it stays in range. "2_3" gives row 2 and
// column 3, while "0_3" and "2_6" are refused. On refusal row and column keep what they held,
// which SpellingPaths relies on.
bool ContentChecks::ParseTileName(const std::string& name, int& row, int& column) {
    if (name.size() != 3 || name[1] != '_' || name[0] < '1' || name[0] > '5' || name[2] < '1' ||
        name[2] > '5')
        return false;
    row = name[0] - '0';
    column = name[2] - '0';
    return true;
}

namespace {
std::vector<std::string> LettersImpl(const std::string& word) { return Utf8::Letters(word); }
}  // namespace

// The columns are staggered: an odd column's side neighbours sit in its own row and the one below,
// an even column's in its own row and the one above. The two cases must mirror each other, or
// adjacency would hold in one direction only. Tile 2_3 touches 1_3, 3_3, 2_2, 2_4, 3_2 and 3_4.
std::vector<std::pair<int, int>> ContentChecks::Neighbours(int r, int c) {
    std::vector<std::pair<int, int>> all = {{r - 1, c}, {r + 1, c}};
    if (c % 2) all.insert(all.end(), {{r, c - 1}, {r, c + 1}, {r + 1, c - 1}, {r + 1, c + 1}});
    else all.insert(all.end(), {{r - 1, c - 1}, {r - 1, c + 1}, {r, c - 1}, {r, c + 1}});
    // Drops what falls off the 5 x 5 grid; 1_1 is left with 2_1, 1_2 and 2_2.
    std::erase_if(
        all, [](auto& p) { return p.first < 1 || p.first > 5 || p.second < 1 || p.second > 5; });
    return all;
}

// A name that does not parse is nobody's neighbour, and a tile is not its own.
bool ContentChecks::AreNeighbours(const std::string& a, const std::string& b) {
    int ar, ac, br, bc;
    if (!ParseTileName(a, ar, ac) || !ParseTileName(b, br, bc)) return false;
    auto n = Neighbours(ar, ac);
    return std::find(n.begin(), n.end(), std::make_pair(br, bc)) != n.end();
}

std::vector<std::string> ContentChecks::CheckHive(const HiveContent& hive,
                                                  const std::string& language) {
    std::vector<std::string> problems;
    // The order matters: the number at an index of hive.letters belongs to the tile at the same
    // index here.
    std::vector<std::string> positions = Utf8::Split(hive.hiveString, '-');
    std::set<std::string> unique;
    for (const std::string& p : positions) {
        int r, c;
        if (!ParseTileName(p, r, c))
            problems.push_back("tile position \"" + p + "\" is not row_column on the 5 x 5 grid");
        if (!unique.insert(p).second) problems.push_back("tile " + p + " is listed twice");
    }
    // Surplus letter numbers pass; only a tile without one is a problem.
    if (hive.letters.size() < positions.size()) problems.push_back("fewer letters than tiles");
    if (hive.words.empty() || hive.words.size() > 4)
        problems.push_back("a hive needs one to four words");
    std::set<int> ids;
    // Shared by all words of the hive, so a tile is caught both when two words claim it and when
    // one word uses it twice.
    std::set<std::string> used;
    size_t letterCount = 0;
    for (const WordContent& w : hive.words) {
        std::string label = "word \"" + w.answerDecoded + "\"";
        if (!ids.insert(w.id).second)
            problems.push_back(label + ": id " + std::to_string(w.id) + " is used twice");
        std::vector<std::string> path = Utf8::Split(w.answer, '-');
        std::vector<std::string> letters = LettersImpl(w.answerDecoded);
        letterCount += letters.size();
        // The loop below still runs after this and compares letters only as far as both the path
        // and the word reach.
        if (path.size() != letters.size())
            problems.push_back(label + ": the path and the word differ in length");
        for (size_t i = 0; i < path.size(); ++i) {
            auto at = std::find(positions.begin(), positions.end(), path[i]);
            if (at == positions.end()) {
                problems.push_back(label + ": tile " + path[i] + " is not in the hive");
                // Without a place in the hive there is no letter number to look up, so the
                // remaining tests for this tile are skipped.
                continue;
            }
            if (!used.insert(path[i]).second)
                problems.push_back(label + ": tile " + path[i] + " belongs to two words");
            if (i > 0 && !AreNeighbours(path[i - 1], path[i]))
                problems.push_back(label + ": " + path[i - 1] + " and " + path[i] +
                                   " are not neighbours");
            size_t j = size_t(at - positions.begin());
            if (j < hive.letters.size() && i < letters.size()) {
                std::string decoded;
                // A number outside the code becomes a problem of this one tile, and the rest of
                // the path is still checked.
                try {
                    decoded = LetterCode::EncodedLetter(hive.letters[j], language);
                } catch (const std::out_of_range&) {
                    problems.push_back(label + ": letter number " +
                                       std::to_string(hive.letters[j]) + " is not in the code");
                    continue;
                }
                if (decoded != letters[i])
                    problems.push_back(label + ": tile " + path[i] + " decodes to \"" + decoded +
                                       "\", not \"" + letters[i] + "\"");
            }
        }
    }
    // Together with the tests above, equal totals mean full coverage: on 9 tiles, words of 4 and 5
    // letters fit, while two words of 4 leave a tile over and are caught here.
    if (letterCount != positions.size())
        problems.push_back("the words do not use every tile exactly once");
    return problems;
}

std::vector<std::string> ContentChecks::CheckLevel(const CareerContent& career, size_t index,
                                                   const std::string& language) {
    if (index >= career.categories.size())
        return {"level " + std::to_string(index + 1) + ": has no question"};
    const QuestionContent& cat = career.categories[index];
    std::string where = "level " + std::to_string(index + 1) + " (\"" + cat.name + "\")";
    // The question's id names its level, wherever that level stands in the list; with equal ids
    // the first one is taken.
    auto level = std::find_if(career.levels.begin(), career.levels.end(),
                              [&](const LevelContent& l) { return l.levelID == cat.id; });
    if (level == career.levels.end())
        return {where + ": no level has the id " + std::to_string(cat.id)};
    std::vector<std::string> problems;
    if (level->hives.empty()) problems.push_back(where + ": has no hives");
    for (size_t h = 0; h < level->hives.size(); ++h)
        for (const std::string& p : CheckHive(level->hives[h], language))
            problems.push_back(where + " hive " + std::to_string(h + 1) + ": " + p);
    return problems;
}

std::vector<std::string> ContentChecks::CheckCareer(const CareerContent& career,
                                                    const std::string& language) {
    std::vector<std::string> problems;
    // Runs to the longer of the two lists, so with 10 questions and 12 levels, positions 11 and 12
    // are reported as having no question.
    for (size_t i = 0; i < std::max(career.categories.size(), career.levels.size()); ++i)
        for (std::string& p : CheckLevel(career, i, language)) problems.push_back(std::move(p));
    return problems;
}

std::vector<std::string> ContentChecks::LettersOf(const std::string& word) {
    return LettersImpl(word);
}

bool ContentChecks::IsConnected(const HiveContent& hive) {
    std::vector<std::string> tiles = Utf8::Split(hive.hiveString, '-');
    if (tiles.empty()) return false;
    std::set<std::string> all(tiles.begin(), tiles.end()), seen{tiles[0]};
    std::vector<std::string> todo{tiles[0]};
    while (!todo.empty()) {
        std::string t = todo.back();
        todo.pop_back();
        for (const std::string& o : all)
            if (!seen.count(o) && AreNeighbours(t, o)) {
                seen.insert(o);
                todo.push_back(o);
            }
    }
    return seen.size() == all.size();
}

// Tries each tile that holds the first letter and follows neighbours that hold the next one. Paths
// differ by tiles, not letters, so two tiles with the same letter can give a word a second path.
int ContentChecks::SpellingPaths(const HiveContent& hive, const std::string& word,
                                 const std::string& language) {
    std::vector<std::string> tiles = Utf8::Split(hive.hiveString, '-');
    const size_t n = tiles.size();
    std::vector<std::string> letters(n);
    std::vector<int> rows(n, 0), columns(n, 0);
    for (size_t j = 0; j < n; ++j) {
        // A name that does not parse leaves 0, 0, which has no neighbour on the grid, so the tile
        // joins no path of two or more tiles.
        ParseTileName(tiles[j], rows[j], columns[j]);
        // A number outside the code is not reported here; CheckHive does that when a word's path
        // uses the tile.
        try {
            if (j < hive.letters.size())
                letters[j] = LetterCode::EncodedLetter(hive.letters[j], language);
        } catch (const std::out_of_range&) {}
    }
    // Neighbour table of the hive's own tiles, worked out once.
    std::vector<std::vector<size_t>> next(n);
    for (size_t a = 0; a < n; ++a) {
        auto near = Neighbours(rows[a], columns[a]);
        for (size_t b = 0; b < n; ++b)
            if (b != a && std::find(near.begin(), near.end(),
                                    std::make_pair(rows[b], columns[b])) != near.end())
                next[a].push_back(b);
    }
    std::vector<std::string> target = LettersImpl(word);
    std::vector<bool> used(n, false);
    int count = 0;
    // Depth-first along neighbours, each tile once.
    std::function<void(size_t, size_t)> walk = [&](size_t at, size_t depth) {
        // `depth` is the index of the letter that `at` spells, so a three-letter word is complete
        // at depth 2.
        if (depth + 1 == target.size()) {
            ++count;
            return;
        }
        for (size_t b : next[at])
            if (!used[b] && letters[b] == target[depth + 1]) {
                // Marked only while the walk goes on from this tile; if it stayed marked, later
                // branches would miss paths that use it.
                used[b] = true;
                walk(b, depth + 1);
                used[b] = false;
            }
    };
    // The test for an empty word guards target[0].
    for (size_t s = 0; s < n && !target.empty(); ++s)
        if (letters[s] == target[0]) {
            used[s] = true;
            walk(s, 0);
            used[s] = false;
        }
    // A palindrome reads the same along a path and along its reverse: the two are one way.
    return IsPalindrome(target) ? count / 2 : count;
}

// Half the letters are enough: KAYAK compares K and A with its end, and the middle letter needs no
// partner. One letter is refused because a single tile has no separate reverse path, and halving
// its count of 1 in SpellingPaths would give 0.
bool ContentChecks::IsPalindrome(const std::vector<std::string>& letters) {
    return letters.size() > 1 &&
           std::equal(letters.begin(), letters.begin() + std::ptrdiff_t(letters.size() / 2),
                      letters.rbegin());
}

bool ContentChecks::TracesWord(const std::string& answer, const std::string& sequence) {
    if (answer == sequence) return true;
    std::vector<std::string> path = Utf8::Split(answer, '-'), traced = Utf8::Split(sequence, '-');
    // Both ends of each range are passed, so a trace shorter or longer than the path is no match.
    // The trace 2_3-2_2 matches the answer 2_2-2_3.
    return path.size() > 1 && std::equal(path.begin(), path.end(), traced.rbegin(), traced.rend());
}

std::vector<std::string> ContentChecks::CheckHiveForPlay(const HiveContent& hive,
                                                         const std::string& language) {
    std::vector<std::string> problems = CheckHive(hive, language);
    if (!IsConnected(hive)) problems.push_back("its tiles are not one patch");
    // Entry i is the length of word i; the row plan refers to words by these indexes.
    std::vector<int> counts;
    for (const WordContent& w : hive.words) {
        int n = int(LettersImpl(w.answerDecoded).size());
        counts.push_back(n);
        if (n < 2 || n > 10)
            problems.push_back("word \"" + w.answerDecoded + "\" is not 2 to 10 letters");
        int paths = SpellingPaths(hive, w.answerDecoded, language);
        // 0 is as wrong as 2: then not even the word's own tiles spell it.
        if (paths != 1)
            problems.push_back("word \"" + w.answerDecoded + "\" can be spelled along " +
                               std::to_string(paths) + " paths, not only its own");
    }
    auto plan = WordRowLayout::Plan(counts, 10);
    int placed = 0;
    for (const auto& row : plan) {
        if (WordRowLayout::Width(row, counts) > 10)
            problems.push_back("a word row is wider than 10 cells");
        // Gap entries are no words, so they are left out of the total compared with the hive's
        // word count below.
        for (int item : row) placed += item != WordRowLayout::gap;
    }
    if (placed != int(counts.size())) problems.push_back("the words do not all get a word row");
    return problems;
}

std::vector<std::string> ContentChecks::CheckCareerForPlay(const CareerContent& career,
                                                           const std::string& language,
                                                           int spacing) {
    std::vector<std::string> problems = CheckCareer(career, language);
    std::map<std::string, int> lastSeen;
    std::set<std::string> wordSets;
    for (size_t i = 0; i < career.categories.size(); ++i) {
        std::string where = "level " + std::to_string(i + 1);
        auto level = std::find_if(
            career.levels.begin(), career.levels.end(),
            [&](const LevelContent& l) { return l.levelID == career.categories[i].id; });
        // CheckCareer has already reported the missing level.
        if (level == career.levels.end()) continue;
        std::vector<std::string> set;
        for (size_t h = 0; h < level->hives.size(); ++h) {
            for (const std::string& p : CheckHiveForPlay(level->hives[h], language))
                problems.push_back(where + " hive " + std::to_string(h + 1) + ": " + p);
            for (const WordContent& w : level->hives[h].words) {
                set.push_back(w.answerDecoded);
                auto seen = lastSeen.find(w.answerDecoded);
                // With spacing 30, a word of level 1 is reported up to level 30 (29 - 0 < 30) and
                // allowed from level 31. Twice within one level is a distance of 0 and is reported
                // too.
                if (seen != lastSeen.end() && int(i) - seen->second < spacing)
                    problems.push_back(where + ": \"" + w.answerDecoded +
                                       "\" was already used in level " +
                                       std::to_string(seen->second + 1));
                // Moved forward even after a problem, so the next distance is taken from the
                // latest use.
                lastSeen[w.answerDecoded] = int(i);
            }
        }
        // Sorted so that the order of words and hives does not matter: BEE, ANT and ANT, BEE both
        // give the key "ANT,BEE,".
        std::sort(set.begin(), set.end());
        std::string key;
        for (auto& w : set) key += w + ",";
        if (!wordSets.insert(key).second)
            problems.push_back(where + ": repeats the word set of an earlier level");
    }
    return problems;
}

namespace {
/// The words of the level a career's question at `index` names; empty when it has none.
std::vector<std::string> WordsOfLevel(const CareerContent& career, size_t index) {
    // `index` must be below categories.size(), which the loops of the callers ensure.
    std::vector<std::string> words;
    auto level = std::find_if(
        career.levels.begin(), career.levels.end(),
        [&](const LevelContent& l) { return l.levelID == career.categories[index].id; });
    if (level == career.levels.end()) return words;
    for (const HiveContent& h : level->hives)
        for (const WordContent& w : h.words) words.push_back(w.answerDecoded);
    return words;
}
}  // namespace

CareerFigures ContentChecks::FiguresOf(const CareerContent& career, int lateFrom) {
    CareerFigures f;
    f.levels = int(career.categories.size());
    f.lateFrom = lateFrom;
    std::map<std::string, int> uses, lastAsked;
    std::map<std::string, std::set<std::string>> answered;  // question -> every answer it has had
    int lateWords = 0, lateLetters = 0, lateLong = 0;
    for (size_t i = 0; i < career.categories.size(); ++i) {
        const std::string& question = career.categories[i].name;
        // Counted from 1 like lateFrom, so the two compare directly.
        int number = int(i) + 1;
        f.mostUses = std::max(f.mostUses, ++uses[question]);
        if (auto last = lastAsked.find(question); last != lastAsked.end()) {
            int gap = number - last->second;
            // 0 stands for no return yet and cannot be a real gap, which is at least 1. A question
            // in levels 2, 9 and 12 has gaps of 7 and 3, giving 3.
            f.shortestReturn = f.shortestReturn == 0 ? gap : std::min(f.shortestReturn, gap);
        }
        lastAsked[question] = number;
        std::vector<std::string> words = WordsOfLevel(career, i);
        std::set<std::string>& before = answered[question];
        // Must be worked out before this level's words join `before`, or every level with words
        // would count as repeated. The empty test is needed because all_of is true for no words.
        bool allSeen = !words.empty() &&
                       std::all_of(words.begin(), words.end(),
                                   [&](const std::string& w) { return before.count(w) > 0; });
        f.repeatedLevels += allSeen;
        before.insert(words.begin(), words.end());
        // The figures above cover the whole career; only the answer lengths below are limited to
        // the late levels.
        if (number < lateFrom) continue;
        for (const std::string& w : words) {
            int n = int(LettersImpl(w).size());
            ++lateWords;
            lateLetters += n;
            lateLong += n >= 7;
        }
    }
    f.questions = int(uses.size());
    // Without late words, as when lateFrom lies past the end, both figures stay 0 and nothing is
    // divided by zero. Answers of 5 and 8 letters give a mean of 6.5 and a share of 0.5.
    if (lateWords > 0) {
        f.lateMeanLength = double(lateLetters) / lateWords;
        f.lateLongShare = double(lateLong) / lateWords;
    }
    return f;
}

std::vector<std::string> ContentChecks::CheckTutorialApart(const CareerContent& tutorial,
                                                           const CareerContent& career,
                                                           size_t opening) {
    std::map<std::string, size_t> questions, words;  // the first career level that has each
    // Goes backwards so that the earliest level is written last and stays: a word in levels 3 and
    // 7 is reported at 3. The condition tests i before lowering it, so the body sees the last
    // index first and 0 at the end, with no unsigned wrap.
    for (size_t i = std::min(opening, career.categories.size()); i-- > 0;) {
        questions[career.categories[i].name] = i;
        for (const std::string& w : WordsOfLevel(career, i)) words[w] = i;
    }
    std::vector<std::string> problems;
    for (size_t t = 0; t < tutorial.categories.size(); ++t) {
        std::string where = "tutorial level " + std::to_string(t + 1) + " (\"" +
                            tutorial.categories[t].name + "\"): ";
        if (auto q = questions.find(tutorial.categories[t].name); q != questions.end())
            problems.push_back(where + "career level " + std::to_string(q->second + 1) +
                               " asks the same");
        // Each shared word gives its own problem; a word found only after the opening levels is
        // allowed.
        for (const std::string& w : WordsOfLevel(tutorial, t))
            if (auto at = words.find(w); at != words.end())
                problems.push_back(where + "\"" + w + "\" is a word of career level " +
                                   std::to_string(at->second + 1));
    }
    return problems;
}

}  // namespace hh
