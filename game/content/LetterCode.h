#pragma once
// Reads the letter code: a JSON object with "en" then "tr", each holding "letters"
// then "numbers". The number maps are taken by position (the second member of the
// first and second language objects) and their values numbered 1, 2, ... in
// document order, so "numbers" must list its entries in ascending order from "1".
#include <map>
#include <string>
#include <string_view>

namespace hh {

class LetterCode {
public:
    /// Fills both maps; false with a reason when the document does not have that shape.
    static bool Fill(std::string_view json, std::map<int, std::string>& en,
                     std::map<int, std::string>& tr, std::string& error);

    /// The game's letter code (compiled in), number to letter, per language; read at the
    /// first use.
    static const std::map<int, std::string>& encodedEN();
    static const std::map<int, std::string>& encodedTR();
    /// The letter with this number in the language's letter code; empty for a
    /// language without one. A number outside the code throws std::out_of_range.
    static std::string EncodedLetter(int letterID, const std::string& langCode);
    static const char* encodedLettersJSON();
};

}  // namespace hh
