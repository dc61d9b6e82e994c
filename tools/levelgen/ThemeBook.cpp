/*
 * Parses a theme file line by line: a line starting with a lone "=" opens a theme, and the word
 * lines after it add to that theme. The first malformed line ends the load with its path and line
 * number in error.
 */
#include "tools/levelgen/ThemeBook.h"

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
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        // The sign has to stand apart from the question, because the line is split at spaces:
        // "=Fruits" would be read as a word.
        if (first == "=") {
            std::string question;
            std::getline(words, question);
            question.erase(0, question.find_first_not_of(' '));
            while (!question.empty() && question.back() == ' ') question.pop_back();
            if (question.empty() || !questions.insert(question).second) {
                error = path + ":" + std::to_string(number) + ": a theme needs a question of its own";
                return std::nullopt;
            }
            themes.push_back({question, {}, {}, number});
            continue;
        }
        if (themes.empty()) {
            error = path + ":" + std::to_string(number) + ": words before the first question";
            return std::nullopt;
        }
        for (std::string w = first;; ) {
            bool allow = !w.empty() && w[0] == '!';
            if (allow) w.erase(0, 1);
            // Both vectors grow together, as CheckWords looks up the allow mark by the index of
            // the word.
            themes.back().words.push_back(w);
            themes.back().allowListed.push_back(allow);
            if (!(words >> w)) break;
        }
    }
    return themes;
}

}  // namespace hh::levelgen
