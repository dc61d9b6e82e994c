/*
 * Reads a theme file line by line into themes and finds the pairs that overlap too much. A
 * question line opens a theme and the word lines after it fill that theme, so the order of lines
 * matters. The first malformed line ends the load with its number in the message.
 */
#include "tools/levelgen/ThemeBook.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace hh::levelgen {

std::optional<std::vector<Theme>> ThemeBook::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::vector<Theme> themes;
    std::set<std::string> questions;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Cut before anything is parsed, so a comment may also follow words or a question.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        if (first == "=" || first == "=+") {
            std::string question;
            std::getline(words, question);
            // A line of spaces finds no position, so everything is erased and the check for an
            // empty question below refuses it.
            question.erase(0, question.find_first_not_of(' '));
            while (!question.empty() && question.back() == ' ') question.pop_back();
            if (question.empty() || !questions.insert(question).second) {
                error =
                    path + ":" + std::to_string(number) + ": a theme needs a question of its own";
                return std::nullopt;
            }
            themes.push_back({question, {}, {}, number, first == "=+"});
            continue;
        }
        if (themes.empty()) {
            error = path + ":" + std::to_string(number) + ": words before the first question";
            return std::nullopt;
        }
        // The first word has already left the stream, so the loop starts from it and reads on at
        // its end.
        for (std::string w = first;;) {
            bool allow = !w.empty() && w[0] == '!';
            if (allow) w.erase(0, 1);
            themes.back().words.push_back(w);
            // Pushed together with the word, so that both vectors keep the same index.
            themes.back().allowListed.push_back(allow);
            if (!(words >> w)) break;
        }
    }
    return themes;
}

std::vector<std::pair<size_t, size_t>> ThemeBook::Overlapping(const std::vector<Theme>& themes) {
    std::vector<std::set<std::string>> sets;
    // Sets count a word once even if a theme lists it twice.
    for (const Theme& t : themes) sets.emplace_back(t.words.begin(), t.words.end());
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t a = 0; a < sets.size(); ++a)
        for (size_t b = a + 1; b < sets.size(); ++b) {
            size_t shared = 0;
            for (const std::string& w : sets[a]) shared += sets[b].count(w);
            size_t smaller = std::min(sets[a].size(), sets[b].size());
            // Doubling avoids a fraction: with 7 words in the smaller theme, 4 shared make a pair
            // (8 >= 7) and 3 do not (6 < 7).
            if (smaller > 0 && shared * 2 >= smaller) pairs.emplace_back(a, b);
        }
    return pairs;
}

}  // namespace hh::levelgen
