/*
 * Builds hive content from words and tile paths: the paths are joined with dashes, and each letter
 * is turned into its number in the language's code.
 */
#include "tests/game/support/BoardFixture.h"

#include "game/content/LetterCode.h"
#include "game/state/DeviceFacts.h"

namespace hh::test {

HiveContent MakeHive(const std::vector<std::pair<std::string, std::string>>& wordsAndPaths,
                     const std::string& lang) {
    // The language's code has to be ready before it is searched.
    DeviceFacts::EnsureInitialized();
    const auto& code = lang == "tr" ? LetterCode::encodedTR() : LetterCode::encodedEN();
    HiveContent hive;
    int id = 1;
    for (auto& [word, path] : wordsAndPaths) {
        hive.words.push_back({id++, path, word});
        std::vector<std::string> names = SplitNames(path);
        hive.hiveString += (hive.hiveString.empty() ? "" : "-") + path;
        // One number per letter (code point) of the word.
        size_t i = 0;
        for (const std::string& name : names) {
            (void)name;
            // Counts the bytes of one UTF-8 letter: bytes of the form 10xxxxxx continue it, so "Ş"
            // gives 2 and "A" gives 1.
            size_t len = 1;
            while (i + len < word.size() &&
                   (static_cast<unsigned char>(word[i + len]) & 0xC0) == 0x80)
                ++len;
            std::string letter = word.substr(i, len);
            i += len;
            for (auto& [n, l] : code)
                if (l == letter) hive.letters.push_back(n);
        }
    }
    return hive;
}

}  // namespace hh::test
