#pragma once
// The curated themes of one language: a question and its answer words, in the
// order of how typical they are (hidden-question levels use the first ones).
//
//   # a comment
//   = Fruits
//   APPLE PEAR FIG PLUM
//   !KIWI            a word the dictionary lacks, kept on purpose (allow-list)
#include <optional>
#include <string>
#include <vector>

namespace hh::levelgen {

struct Theme {
    std::string question;
    std::vector<std::string> words;      // upper case in the language's own casing
    std::vector<bool> allowListed;       // kept although the dictionary lacks it
    int line = 0;
};

class ThemeBook {
public:
    static std::optional<std::vector<Theme>> Load(const std::string& path, std::string& error);
};

}  // namespace hh::levelgen
