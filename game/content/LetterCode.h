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
};

}  // namespace hh
