#pragma once
// Letters of UTF-8 text: a Turkish "Ş" or "İ" is one letter, not two bytes.
#include <string>
#include <vector>

namespace hh {

class Utf8 {
public:
    /// The letters (code points) of a text, each as its own string.
    static std::vector<std::string> Letters(const std::string& text);
    static int LetterCount(const std::string& text);
    /// The letter at an index, empty when there is none.
    static std::string LetterAt(const std::string& text, int index);
    /// Drops the last letter.
    static void PopLetter(std::string& text);
    /// Splits at a separator ("2_3-3_3" at '-' gives "2_3", "3_3").
    static std::vector<std::string> Split(const std::string& text, char separator);
    /// Upper case without regard to a language: "ayşe ığdır" gives "AYŞE IĞDIR"
    /// (a dotless and a dotted i both become I). Broken bytes are kept as they are.
    static std::string ToUpperInvariant(const std::string& text);
};

}  // namespace hh
