#pragma once
// The curated themes of one language: a question and its answer words, in the
// order of how typical they are (hidden-question levels use the first ones).
//
//   # a comment
//   = Fruits
//   APPLE PEAR FIG PLUM
//   !KIWI            a word the dictionary lacks, kept on purpose (allow-list)
//   =+ Anagrams      a theme of wordplay or finer knowledge: only in the later sections
#include <optional>
#include <string>
#include <vector>

namespace hh::levelgen {

struct Theme {
    std::string question;
    std::vector<std::string> words;  // upper case in the language's own casing
    std::vector<bool> allowListed;   // kept although the dictionary lacks it
    int line = 0;
    bool later = false;  // wordplay or finer knowledge, kept for the later sections
};

class ThemeBook {
public:
    static std::optional<std::vector<Theme>> Load(const std::string& path, std::string& error);
    /// Pairs of themes (by index) that share at least half the words of the smaller one.
    static std::vector<std::pair<size_t, size_t>> Overlapping(const std::vector<Theme>& themes);
};

}  // namespace hh::levelgen
