/*
 * Cuts UTF-8 text into letters, one string per code point, and builds counting, indexing and
 * removal on that list, so each of these calls walks the whole text.
 */
#include "game/app/Utf8.h"

#include <utf8.h>

namespace hh {

std::vector<std::string> Utf8::Letters(const std::string& text) {
    std::vector<std::string> out;
    auto it = text.begin();
    while (it != text.end()) {
        auto start = it;
        try {
            utf8::next(it, text.end());
        } catch (const utf8::exception&) {
            // Going on from `start` guarantees progress, so broken text cannot loop forever.
            it = start + 1;  // a broken byte counts as one letter
        }
        out.emplace_back(start, it);
    }
    return out;
}

int Utf8::LetterCount(const std::string& text) { return int(Letters(text).size()); }

std::string Utf8::LetterAt(const std::string& text, int index) {
    auto letters = Letters(text);
    return index >= 0 && index < int(letters.size()) ? letters[size_t(index)] : std::string();
}

void Utf8::PopLetter(std::string& text) {
    auto letters = Letters(text);
    // Removes all the bytes of the last letter, two for "é" as one code point.
    if (!letters.empty()) text.resize(text.size() - letters.back().size());
}

std::vector<std::string> Utf8::Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        // Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part.
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace hh
