/*
 * Turns the JSON text of two careers into a ContentBook, or into one line of error text that names
 * the source and the spot. LoadFile and Parse both end in ParsePadded, which hands each career's
 * object down through ReadCareer, ReadLevel, ReadHive and ReadWord. simdjson's on-demand values
 * are read once, front to back, so the readers take fields in whatever order the file has them. A
 * reader that meets a wrong value throws; ParsePadded catches both kinds of exception, so the
 * caller gets an empty result and a filled error instead.
 */
#include "game/content/CareerLoader.h"

#include <simdjson.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace hh {

namespace {
using simdjson::ondemand::array;
using simdjson::ondemand::object;
using simdjson::ondemand::value;

/// Where a value sits in the file; turned into text only when something is wrong.
struct Place {
    // Must not be null, because Describe builds a std::string straight from it.
    const char* career = "";
    const char* list = nullptr;  // "categories" or "levels"
    // A hive or word of -1 is left out of the text, while index is shown whenever list is set.
    // They count from 0.
    int index = -1, hive = -1, word = -1;
    std::string Describe(const char* field) const {
        // List "levels", index 3, hive 0, word 2 and field "id" give "careerEN levels[3] hives[0]
        // words[2] id".
        std::string s = career;
        if (list) s += std::string(" ") + list + "[" + std::to_string(index) + "]";
        if (hive >= 0) s += " hives[" + std::to_string(hive) + "]";
        if (word >= 0) s += " words[" + std::to_string(word) + "]";
        if (field) s += std::string(" ") + field;
        return s;
    }
};

// Kept apart from simdjson_error so that ParsePadded can word a wrong shape differently from text
// that is not JSON.
struct ShapeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const Place& at, const char* field, const char* what) {
    throw ShapeError(at.Describe(field) + ": " + what);
}

int Int(value v, const Place& at, const char* field) {
    int64_t n;
    if (v.get_int64().get(n)) Fail(at, field, "expected a whole number");
    // Checked before the cast: 3000000000 fits an int64_t but not an int.
    if (n < INT32_MIN || n > INT32_MAX) Fail(at, field, "number out of range");
    return int(n);
}

std::string Str(value v, const Place& at, const char* field) {
    std::string_view s;
    if (v.get_string().get(s)) Fail(at, field, "expected a string");
    // Copied out, since the view points into the parser's own buffer, which is gone once
    // ParsePadded returns.
    return std::string(s);
}

// T is array or object here. get returns an error code, so a value of another kind ends in Fail
// with the caller's wording.
template <class T>
T As(value v, const Place& at, const char* field, const char* what) {
    T out;
    if (v.get(out)) Fail(at, field, what);
    return out;
}

// Unknown keys are passed over and a missing one leaves its field at the default, so neither is an
// error here; whether the content makes sense is for ContentChecks.
WordContent ReadWord(object o, const Place& at) {
    WordContent w;
    for (auto field : o) {
        std::string_view key = field.unescaped_key();
        if (key == "id") w.id = Int(field.value(), at, "id");
        else if (key == "answer") w.answer = Str(field.value(), at, "answer");
        else if (key == "answerDecoded") w.answerDecoded = Str(field.value(), at, "answerDecoded");
    }
    return w;
}

HiveContent ReadHive(object o, Place at) {
    HiveContent h;
    for (auto field : o) {
        std::string_view key = field.unescaped_key();
        if (key == "hiveString") {
            h.hiveString = Str(field.value(), at, "hiveString");
        } else if (key == "letters") {
            for (auto n :
                 As<array>(field.value(), at, nullptr, "'letters' must be a list of numbers"))
                h.letters.push_back(Int(n.value(), at, "letters"));
        } else if (key == "words") {
            at.word = 0;
            for (auto w : As<array>(field.value(), at, nullptr, "'words' must be a list")) {
                h.words.push_back(
                    ReadWord(As<object>(w.value(), at, nullptr, "a word must be an object"), at));
                ++at.word;
            }
            // Back to -1, so a bad field after the words list is reported against the hive and not
            // against a word past the end.
            at.word = -1;
        }
    }
    return h;
}

LevelContent ReadLevel(object o, Place at) {
    LevelContent level;
    for (auto f : o) {
        std::string_view k = f.unescaped_key();
        if (k == "levelID") {
            level.levelID = Int(f.value(), at, "levelID");
        } else if (k == "hives") {
            // `at` is this call's own copy, so the hive index counted here does not show in the
            // caller's messages about the next level.
            at.hive = 0;
            for (auto hv : As<array>(f.value(), at, nullptr, "'hives' must be a list")) {
                level.hives.push_back(
                    ReadHive(As<object>(hv.value(), at, nullptr, "a hive must be an object"), at));
                ++at.hive;
            }
        }
    }
    return level;
}

CareerContent ReadCareer(object o, const char* name) {
    CareerContent c;
    for (auto field : o) {
        std::string_view key = field.unescaped_key();
        // Built anew for each field, so the list name and index of one section cannot leak into
        // messages about the other.
        Place at;
        at.career = name;
        if (key == "categories") {
            at.list = "categories";
            at.index = 0;
            for (auto item : As<array>(field.value(), at, nullptr, "'categories' must be a list")) {
                QuestionContent cat;
                for (auto f :
                     As<object>(item.value(), at, nullptr, "a category must be an object")) {
                    std::string_view k = f.unescaped_key();
                    if (k == "id") cat.id = Int(f.value(), at, "id");
                    else if (k == "name") cat.name = Str(f.value(), at, "name");
                }
                c.categories.push_back(std::move(cat));
                ++at.index;
            }
        } else if (key == "levels") {
            at.list = "levels";
            at.index = 0;
            for (auto item : As<array>(field.value(), at, nullptr, "'levels' must be a list")) {
                c.levels.push_back(ReadLevel(
                    As<object>(item.value(), at, nullptr, "a level must be an object"), at));
                ++at.index;
            }
        }
    }
    return c;
}
}  // namespace

namespace {
std::optional<ContentBook> ParsePadded(const simdjson::padded_string& padded,
                                       const std::string& sourceName, std::string& error,
                                       const std::string& only) {
    simdjson::ondemand::parser parser;
    ContentBook info;
    bool sawEN = false, sawTR = false;
    // Looping over simdjson results and converting keys can throw as well as the explicit checks,
    // so the whole walk sits inside the try.
    try {
        simdjson::ondemand::document doc = parser.iterate(padded);
        for (auto field : doc.get_object()) {
            std::string_view key = field.unescaped_key();
            Place root;
            if (key == "careerEN") {
                root.career = "careerEN";
                // Noted before the language test, so a skipped career still counts as present
                // although its shape goes unchecked.
                sawEN = true;
                if (only == "tr") continue;  // skipped unread
                info.careerEN = ReadCareer(
                    As<object>(field.value(), root, nullptr, "must be an object"), "careerEN");
            } else if (key == "careerTR") {
                root.career = "careerTR";
                sawTR = true;
                if (only == "en") continue;
                info.careerTR = ReadCareer(
                    As<object>(field.value(), root, nullptr, "must be an object"), "careerTR");
            }
        }
    } catch (const ShapeError& e) {
        error = sourceName + ": " + e.what();
        return std::nullopt;
    } catch (const simdjson::simdjson_error& e) {
        error = sourceName + ": not valid JSON (" + e.what() + ")";
        return std::nullopt;
    }
    // Decided only after the loop, since the two keys may come in either order. It applies even
    // when one language is asked for.
    if (!sawEN || !sawTR) {
        error = sourceName + ": needs both careerEN and careerTR";
        return std::nullopt;
    }
    return info;
}
}  // namespace

std::optional<ContentBook> CareerLoader::Parse(std::string_view json, const std::string& sourceName,
                                               std::string& error,
                                               const std::string& onlyLanguage) {
    // simdjson may read a little past the end of its input, so the text is copied into a padded
    // buffer, a temporary that lives until ParsePadded has returned.
    return ParsePadded(simdjson::padded_string(json), sourceName, error, onlyLanguage);
}

std::optional<ContentBook> CareerLoader::LoadFile(const std::string& path, std::string& error,
                                                  const std::string& onlyLanguage) {
    simdjson::padded_string text;
    // get moves the loaded text out on success and returns a nonzero code on failure, so every
    // cause ends in the one message.
    if (simdjson::padded_string::load(path).get(text)) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    return ParsePadded(text, path, error, onlyLanguage);
}

}  // namespace hh
