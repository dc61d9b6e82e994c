/*
 * Builds the JSON text by appending to one string, under the same keys CareerLoader looks up.
 * ToJson writes both careers every time, even an empty one, because the loader refuses a file that
 * lacks either.
 */
#include "game/content/CareerWriter.h"

namespace hh {

namespace {
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // The text a"b is written as a\"b. Going byte by byte keeps multi-byte UTF-8 letters
        // whole, since none of their bytes equals a quote or a backslash.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

void WriteCareer(std::string& out, const CareerContent& c) {
    out += "{\"categories\": [\n";
    // The comma follows each entry but the last, as JSON allows no trailing one; the inner lists
    // put it before each entry but the first.
    for (size_t i = 0; i < c.categories.size(); ++i)
        out += "  {\"id\": " + std::to_string(c.categories[i].id) +
               ", \"name\": " + Quote(c.categories[i].name) + "}" +
               (i + 1 < c.categories.size() ? ",\n" : "\n");
    out += " ], \"levels\": [\n";
    for (size_t i = 0; i < c.levels.size(); ++i) {
        const LevelContent& l = c.levels[i];
        out += "  {\"levelID\": " + std::to_string(l.levelID) + ", \"hives\": [";
        for (size_t h = 0; h < l.hives.size(); ++h) {
            const HiveContent& hive = l.hives[h];
            // The std::string wrapper is needed because two character pointers cannot be added.
            out += std::string(h ? ", " : "") + "{\"hiveString\": " + Quote(hive.hiveString) +
                   ", \"words\": [";
            for (size_t w = 0; w < hive.words.size(); ++w)
                out += std::string(w ? ", " : "") + "{\"id\": " + std::to_string(hive.words[w].id) +
                       ", \"answer\": " + Quote(hive.words[w].answer) +
                       ", \"answerDecoded\": " + Quote(hive.words[w].answerDecoded) + "}";
            out += "], \"letters\": [";
            for (size_t n = 0; n < hive.letters.size(); ++n)
                out += (n ? ", " : "") + std::to_string(hive.letters[n]);
            out += "]}";
        }
        out += std::string("]}") + (i + 1 < c.levels.size() ? ",\n" : "\n");
    }
    out += " ]}";
}
}  // namespace

std::string CareerWriter::ToJson(const ContentBook& info) {
    std::string out = "{\"careerEN\": ";
    WriteCareer(out, info.careerEN);
    out += ",\n\"careerTR\": ";
    WriteCareer(out, info.careerTR);
    out += "}\n";
    return out;
}

}  // namespace hh
