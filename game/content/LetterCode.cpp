/*
 * Parses the letter code with simdjson's On-Demand API and serves it as two maps from number to
 * letter. Fill walks the document once, forward, by position and not by key, and hands the first
 * two languages to FillLanguage. The compiled-in code takes the same path at its first use, after
 * which the accessors return references to maps that last until the program ends.
 */
#include "game/content/LetterCode.h"

#include <simdjson.h>

#include "engine/core/Log.h"
#include "game/content/ContentLanguages.h"
#include "game/content/LetterCodeJson.h"

namespace hh {

namespace {
/// Numbers the values of the language object's second member from 1.
bool FillLanguage(simdjson::ondemand::object language, std::map<int, std::string>& out,
                  std::string& error) {
    int member = 0;
    for (auto field : language) {
        if (member++ != 1) continue;
        simdjson::ondemand::object numbers;
        if (field.value().get_object().get(numbers)) {
            error = "the second member of a language is not an object";
            return false;
        }
        // The numbers come from the order of the values, not from their keys: values A, B, C
        // become 1, 2, 3 whatever the keys say.
        int key = 1;
        for (auto entry : numbers) {
            std::string_view letter;
            if (entry.value().get_string().get(letter)) {
                error = "a letter of the number map is not a string";
                return false;
            }
            // Copied, because the view points into the parser's own buffer.
            out[key++] = std::string(letter);
        }
        return true;
    }
    error = "a language has no second member";
    return false;
}
}  // namespace

// The maps are not cleared first, and after a false return they keep whatever was read before the
// failure.
bool LetterCode::Fill(std::string_view json, std::map<int, std::string>& en,
                      std::map<int, std::string>& tr, std::string& error) {
    simdjson::ondemand::parser parser;
    simdjson::padded_string padded(json);
    simdjson::ondemand::document doc;
    simdjson::ondemand::object root;
    if (parser.iterate(padded).get(doc) || doc.get_object().get(root)) {
        error = "not a JSON object";
        return false;
    }
    int position = 0;
    try {
        for (auto field : root) {
            simdjson::ondemand::object language;
            if (field.value().get_object().get(language)) {
                error = "a language is not an object";
                return false;
            }
            if (position == 0 && !FillLanguage(language, en, error)) return false;
            if (position == 1 && !FillLanguage(language, tr, error)) return false;
            // A third or later language has only to be an object; its members are not read.
            ++position;
        }
    } catch (const simdjson::simdjson_error& e) {
        error = e.what();
        return false;
    }
    if (position < 2) {
        error = "fewer than two languages";
        return false;
    }
    return true;
}

namespace {
/// Both maps of the compiled-in code, read once (a static of the function: the first use
/// from any thread reads it, later ones share it).
struct GameCode {
    std::map<int, std::string> en, tr;
    GameCode() {
        std::string error;
        // A failure is only logged, so the maps may stay empty or partly filled; EncodedLetter
        // then throws for a missing number.
        if (!LetterCode::Fill(kEncodedLettersJSON, en, tr, error))
            Log::Error("Global", "the letter code does not read: " + error);
    }
};
const GameCode& TheGameCode() {
    static const GameCode code;
    return code;
}
}  // namespace

const char* LetterCode::encodedLettersJSON() { return kEncodedLettersJSON; }
const std::map<int, std::string>& LetterCode::encodedEN() { return TheGameCode().en; }
const std::map<int, std::string>& LetterCode::encodedTR() { return TheGameCode().tr; }
std::string LetterCode::EncodedLetter(int letterID, const std::string& langCode) {
    // The index in codes must match the language's position in the JSON: reordering codes would
    // swap the two alphabets.
    if (langCode == ContentLanguages::codes[0]) return encodedEN().at(letterID);
    if (langCode == ContentLanguages::codes[1]) return encodedTR().at(letterID);
    return {};
}

}  // namespace hh
