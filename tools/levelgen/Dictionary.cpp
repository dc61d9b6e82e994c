/*
 * Builds one set of upper-case words from the system's word lists and answers whether a word is in
 * it. Entries go through the same casing function that is offered to callers, so a lookup matches
 * only words cased by the same rules.
 */
#include "tools/levelgen/Dictionary.h"

#include <fstream>
#include <utility>
#include <vector>

namespace hh::levelgen {

namespace {
// Lower-case letters outside ASCII that the two alphabets use, with their capitals.
const std::pair<const char*, const char*> kSpecial[] = {
    {"ç", "Ç"}, {"ğ", "Ğ"}, {"ı", "I"}, {"ö", "Ö"}, {"ş", "Ş"}, {"ü", "Ü"}, {"â", "A"}, {"î", "İ"},
    {"û", "U"}, {"é", "E"}, {"è", "E"}, {"ñ", "N"}, {"á", "A"}, {"ó", "O"}, {"í", "I"}, {"ú", "U"},
};
}  // namespace

// Walks the UTF-8 text letter by letter: ASCII is shifted by 32, other letters go through the
// table, and letters not in it pass unchanged. In Turkish "kâğıt" becomes "KAĞIT", the circumflex
// being dropped.
std::string Dictionary::Upper(const std::string& word, const std::string& language) {
    std::string out;
    for (size_t i = 0; i < word.size();) {
        unsigned char c = static_cast<unsigned char>(word[i]);
        if (c < 0x80) {
            if (c == 'i' && language == "tr") out += "İ";
            else out += char(c >= 'a' && c <= 'z' ? c - 32 : c);
            ++i;
            continue;
        }
        // The lead byte's high bits give the letter's length in bytes, so a two-byte letter such
        // as "ş" is compared whole.
        size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        std::string ch = word.substr(i, len);
        for (auto& [lower, upper] : kSpecial)
            if (ch == lower) ch = upper;
        out += ch;
        i += len;
    }
    return out;
}

bool Dictionary::Load(const std::string& language, std::string& error) {
    language_ = language;
    std::vector<std::string> files =
        language == "tr" ? std::vector<std::string>{"/usr/share/hunspell/tr_TR.dic"}
                         : std::vector<std::string>{"/usr/share/dict/british-english",
                                                    "/usr/share/dict/british-english-large"};
    bool any = false;
    for (const std::string& f : files) {
        std::ifstream in(f);
        if (!in) continue;
        // One readable file is enough; a missing one is passed over.
        any = true;
        std::string line;
        while (std::getline(in, line)) {
            if (auto slash = line.find('/'); slash != std::string::npos)
                line.erase(slash);  // hunspell flags
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            // Forms with an apostrophe, such as "dog's", are left out.
            if (line.empty() || line.find('\'') != std::string::npos) continue;
            words_.insert(Upper(line, language));
        }
    }
    if (!any)
        error = "no dictionary for \"" + language +
                "\" (install wbritish, wbritish-large and hunspell-tr)";
    return any;
}

bool Dictionary::Contains(const std::string& upperWord) const {
    return words_.count(upperWord) > 0;
}

}  // namespace hh::levelgen
