#pragma once
// A word list of a Debian dictionary package, to check the theme words against:
// wbritish and wbritish-large for English (British spelling), hunspell-tr's stems for Turkish.
#include <string>
#include <unordered_set>

namespace hh::levelgen {

class Dictionary {
public:
    /// Loads the lists of a language; false when none of its files is there.
    bool Load(const std::string& language, std::string& error);
    /// The word (upper case) is in the dictionary.
    bool Contains(const std::string& upperWord) const;
    size_t size() const { return words_.size(); }
    /// Upper case with the language's own rules (Turkish i -> İ, ı -> I).
    static std::string Upper(const std::string& word, const std::string& language);

private:
    std::unordered_set<std::string> words_;
    std::string language_;
};

}  // namespace hh::levelgen
