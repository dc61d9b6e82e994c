/*
 * Cuts text into code points with Letters, and counts, indexes, pops and upper-cases on top of
 * that cut. Each such call cuts the whole text anew, so LetterAt in a loop over a long text costs
 * quadratic time. Split works on bytes instead.
 */
#include "game/text/Utf8.h"

#include <utf8.h>

#include <cstdint>
#include <iterator>

namespace hh {

std::vector<std::string> Utf8::Letters(const std::string& text) {
    std::vector<std::string> out;
    auto it = text.begin();
    while (it != text.end()) {
        auto start = it;
        try {
            utf8::next(it, text.end());
        } catch (const utf8::exception&) {
            // Going on from `start` moves exactly one byte, so the loop ends on any input.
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
    // Sizes are in bytes: "aş" has 3 and loses 2.
    if (!letters.empty()) text.resize(text.size() - letters.back().size());
}

std::vector<std::string> Utf8::Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        // Empty parts are kept: "a--b" at '-' gives three, an empty text gives one.
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

namespace {
uint32_t Upper(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1 letters
    if (c >= 0x100 && c <= 0x17E && c != 0x131 && c != 0x138 &&
        c != 0x149) {  // Latin Extended-A pairs
        // The lower case of a pair is the odd code (ş 0x15F gives 0x15E), but in these two ranges
        // the even one (ž 0x17E gives 0x17D).
        bool evenIsLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        return (c % 2 == 0) == evenIsLower ? c - 1 : c;
    }
    if (c == 0x131) return 'I';  // dotless i
    return c;
}
}  // namespace

std::string Utf8::ToUpperInvariant(const std::string& text) {
    std::string out;
    for (const std::string& letter : Letters(text)) {
        auto it = letter.begin();
        uint32_t c;
        try {
            c = utf8::next(it, letter.end());
        } catch (const utf8::exception&) {
            out += letter;
            continue;
        }
        utf8::append(char32_t(Upper(c)), std::back_inserter(out));
    }
    return out;
}

}  // namespace hh
