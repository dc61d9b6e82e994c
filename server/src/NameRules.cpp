/*
 * Decides whether a name may be used, working on code points rather than bytes. The constructor
 * reduces each blocked word to lower-case letters with the same Letters that Refusal uses on the
 * name, so both sides are compared in one form.
 */
#include "src/NameRules.h"

#include <fstream>
#include <stdexcept>

namespace hhs {

namespace {
/// The code points of valid UTF-8; false on anything else.
bool Decode(const std::string& text, std::u32string& out) {
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        // The leading bits tell how many bytes follow: 0xC4 >> 5 is 6, so one; a stray
        // continuation byte such as 0x80 gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // More than `extra` bytes must remain, which keeps text[i + k] below inside the string.
        if (extra < 0 || text.size() - i <= std::size_t(extra)) return false;
        char32_t cp = extra == 0   ? c
                      : extra == 1 ? (c & 0x1F)
                      : extra == 2 ? (c & 0x0F)
                                   : (c & 0x07);
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = text[i + k];
            if ((next >> 6) != 2) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, surrogates and values past Unicode's end: 0xC0 0x80 decodes to
        // 0, under the 0x80 that two bytes must reach.
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out += cp;
        i += std::size_t(extra) + 1;
    }
    return true;
}

bool IsLetter(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    // Latin-1 and Latin Extended-A letters (Turkish's ç ğ ı İ ö ş ü among them), not × and ÷.
    return (c >= 0xC0 && c <= 0x17F) && c != 0xD7 && c != 0xF7;
}

char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x130) return 'i';  // İ
    if (c == 0x131) return 'i';  // ı, so a blocked word is not dodged by it
    // An even code becomes the odd one after it: Ğ 0x11E becomes ğ 0x11F. İ is even too, so its
    // own case has to come first.
    if (c >= 0x100 && c <= 0x17F && c % 2 == 0) return c + 1;
    return c;
}

std::u32string Letters(const std::u32string& text) {
    std::u32string out;
    for (char32_t c : text)
        if (IsLetter(c)) out += Lower(c);
    return out;
}
}  // namespace

NameRules::NameRules(std::vector<std::string> blocked) {
    for (const std::string& word : blocked) {
        std::u32string decoded;
        // A word that is not UTF-8 or has no letters is dropped; an empty entry would be found in
        // every name.
        if (Decode(word, decoded) && !Letters(decoded).empty())
            blocked_.push_back(Letters(decoded));
    }
}

NameRules NameRules::FromFile(const std::string& path) {
    if (path.empty()) return NameRules();
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the block list " + path);
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') words.push_back(line);
    return NameRules(std::move(words));
}

std::string NameRules::Refusal(const std::string& name) const {
    std::u32string text;
    if (!Decode(name, text)) return "a name is UTF-8 text";
    // Counts code points, so "Çağ" passes with 3 although it takes 5 bytes.
    if (text.size() < 3 || text.size() > 16) return "a name has 3 to 16 characters";
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == ' ') {
            // The test for i == 0 comes first, so text[i - 1] is read only where it exists.
            if (i == 0 || i + 1 == text.size() || text[i - 1] == ' ')
                return "spaces go only between words, one at a time";
        } else if (!IsLetter(c) && !(c >= '0' && c <= '9')) {
            return "a name has letters, digits and spaces only";
        }
    }
    // Digits and spaces fall out, so "Ab 1c" is searched as "abc"; a blocked word matches
    // anywhere, also inside a longer word.
    std::u32string letters = Letters(text);
    for (const std::u32string& word : blocked_)
        if (letters.find(word) != std::u32string::npos) return "this name is not allowed";
    return "";
}

}  // namespace hhs
