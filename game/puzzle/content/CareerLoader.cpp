/*
 * Turns the career JSON into the content model with simdjson's on-demand reader. LoadFile reads
 * the whole file and passes it to Parse, which goes down through ReadCareer, ReadHive and
 * ReadWord, each given the place it reads as text. A value of the wrong kind throws from any
 * depth, and Parse turns that into an error message and an empty result. Unknown keys are skipped
 * and absent ones leave the model's defaults, so only the shape is checked here, not whether the
 * content makes sense.
 */
#include "game/puzzle/content/CareerLoader.h"

#include <simdjson.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace hh {

namespace {
using simdjson::ondemand::array;
using simdjson::ondemand::object;
using simdjson::ondemand::value;

/// A shape error at a place ("careerEN levels[3] hives[0]: 'letters' ...").
struct ShapeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a value as T. simdjson's own error code is replaced by the place and the expected kind,
// which tells an editor of the file where to look.
template <class T>
T Get(value v, const std::string& where, const char* what) {
    T out;
    if (v.get(out)) throw ShapeError(where + ": " + what);
    return out;
}

int Int(value v, const std::string& where) {
    // Read as 64 bits first, so that 3000000000 is reported as out of range instead of being cut
    // to fit an int.
    int64_t n = Get<int64_t>(v, where, "expected a whole number");
    if (n < INT32_MIN || n > INT32_MAX) throw ShapeError(where + ": number out of range");
    return int(n);
}

std::string Str(value v, const std::string& where) {
    // The view points into memory that belongs to the parser, which ends with Parse, so the text
    // is copied.
    return std::string(Get<std::string_view>(v, where, "expected a string"));
}

DMWord ReadWord(object o, const std::string& where) {
    DMWord w;
    // On-demand values are read once, moving forward, so each field is consumed as it is met; the
    // keys may come in any order.
    for (auto field : o) {
        std::string_view key = field.unescaped_key();
        if (key == "id") w.id = Int(field.value(), where + " id");
        else if (key == "answer") w.answer = Str(field.value(), where + " answer");
        else if (key == "answerDecoded") w.answerDecoded = Str(field.value(), where + " answerDecoded");
    }
    return w;
}

DMHive ReadHive(object o, const std::string& where) {
    DMHive h;
    for (auto field : o) {
        std::string_view key = field.unescaped_key();
        if (key == "hiveString") {
            h.hiveString = Str(field.value(), where + " hiveString");
        } else if (key == "letters") {
            // Numbers are appended in file order, which has to be kept: a letter belongs to the
            // tile at the same position in hiveString.
            for (auto n : Get<array>(field.value(), where, "'letters' must be a list of numbers"))
                h.letters.push_back(Int(n.value(), where + " letters"));
        } else if (key == "words") {
            // Counts the elements only for the error text, giving places such as "careerEN
            // levels[3] hives[0] words[2]".
            int i = 0;
            for (auto w : Get<array>(field.value(), where, "'words' must be a list"))
                h.words.push_back(ReadWord(Get<object>(w.value(), where, "a word must be an object"),
                                           where + " words[" + std::to_string(i++) + "]"));
        }
    }
    return h;
}

DMCareer ReadCareer(object o, const std::string& where) {
    DMCareer c;
    for (auto field : o) {
        std::string_view key = field.unescaped_key();
        if (key == "categories") {
            int i = 0;
            for (auto item : Get<array>(field.value(), where, "'categories' must be a list")) {
                std::string at = where + " categories[" + std::to_string(i++) + "]";
                DMCategory cat;
                for (auto f : Get<object>(item.value(), at, "a category must be an object")) {
                    std::string_view k = f.unescaped_key();
                    if (k == "id") cat.id = Int(f.value(), at + " id");
                    else if (k == "name") cat.name = Str(f.value(), at + " name");
                }
                c.categories.push_back(std::move(cat));
            }
        } else if (key == "levels") {
            int i = 0;
            for (auto item : Get<array>(field.value(), where, "'levels' must be a list")) {
                // Built before the element is read, so an error in any of its fields can name it.
                std::string at = where + " levels[" + std::to_string(i++) + "]";
                DMLevel level;
                for (auto f : Get<object>(item.value(), at, "a level must be an object")) {
                    std::string_view k = f.unescaped_key();
                    if (k == "levelID") {
                        level.levelID = Int(f.value(), at + " levelID");
                    } else if (k == "hives") {
                        int j = 0;
                        for (auto hv : Get<array>(f.value(), at, "'hives' must be a list"))
                            level.hives.push_back(ReadHive(Get<object>(hv.value(), at, "a hive must be an object"),
                                                           at + " hives[" + std::to_string(j++) + "]"));
                    }
                }
                c.levels.push_back(std::move(level));
            }
        }
    }
    return c;
}
}  // namespace

std::optional<DMCareerInfo> CareerLoader::Parse(std::string_view json, const std::string& sourceName,
                                                std::string& error) {
    // The parser and the padded copy must outlive the document, which reads from both. The copy is
    // needed because simdjson may read some bytes past the end of its input.
    simdjson::ondemand::parser parser;
    simdjson::padded_string padded(json);
    DMCareerInfo info;
    bool sawEN = false, sawTR = false;
    try {
        simdjson::ondemand::document doc = parser.iterate(padded);
        for (auto field : doc.get_object()) {
            std::string_view key = field.unescaped_key();
            if (key == "careerEN") {
                // A second careerEN would replace the first, while a repeated list inside a career
                // adds to the one already read.
                info.careerEN = ReadCareer(Get<object>(field.value(), "careerEN", "must be an object"), "careerEN");
                sawEN = true;
            } else if (key == "careerTR") {
                info.careerTR = ReadCareer(Get<object>(field.value(), "careerTR", "must be an object"), "careerTR");
                sawTR = true;
            }
        }
    } catch (const ShapeError& e) {
        error = sourceName + ": " + e.what();
        return std::nullopt;
    } catch (const simdjson::simdjson_error& e) {
        // Errors that simdjson throws itself end here, including a top level that is not an
        // object, which gets the same "not valid JSON" text.
        error = sourceName + ": not valid JSON (" + e.what() + ")";
        return std::nullopt;
    }
    // One language alone is refused even if it is well formed; an empty object is enough to count
    // as present.
    if (!sawEN || !sawTR) {
        error = sourceName + ": needs both careerEN and careerTR";
        return std::nullopt;
    }
    return info;
}

std::optional<DMCareerInfo> CareerLoader::LoadFile(const std::string& path, std::string& error) {
    // Binary mode hands the bytes to the parser unchanged on every platform.
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    // An empty file gets this far as an empty string and is refused by Parse as invalid JSON.
    return Parse(ss.str(), path, error);
}

}  // namespace hh
