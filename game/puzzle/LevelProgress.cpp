/*
 * Turns a level's progress into one line of text and back, and keeps one such text per language in
 * SecuredPrefs. Parse is all or nothing: one bad item refuses the whole text, so Load never hands
 * out a half-read state. When the stored text cannot be used, Load falls back to a fresh progress
 * for the level asked for.
 */
#include "game/puzzle/LevelProgress.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/content/ContentChecks.h"
#include "game/state/SecuredPrefs.h"
#include "game/text/Utf8.h"

namespace hh {

namespace {

bool IsTileName(const std::string& name) {
    int row = 0, column = 0;
    return ContentChecks::ParseTileName(name, row, column);
}

// The whole text must be one number: from_chars stops at the first other character, so "7x" fails
// the end check, and it accepts a minus sign, so "-1" is refused by the check on out.
bool ReadInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && out >= 0;
}

/// The comma-separated items of a field; an empty field has none.
std::vector<std::string> Items(const std::string& field) {
    return field.empty() ? std::vector<std::string>{} : Utf8::Split(field, ',');
}

}  // namespace

std::string LevelProgress::Serialize() const {
    std::string out = std::to_string(level) + ";" + std::to_string(hivesSolved) + ";";
    for (size_t i = 0; i < foundWords.size(); ++i)
        out += (i ? "," : "") + std::to_string(foundWords[i]);
    out += ";";
    for (size_t i = 0; i < hintedCells.size(); ++i)
        out += (i ? "," : "") + std::to_string(hintedCells[i].first) + "/" + hintedCells[i].second;
    return out;
}

std::optional<LevelProgress> LevelProgress::Parse(const std::string& text) {
    std::vector<std::string> fields = Utf8::Split(text, ';');
    // Level 41 with nothing done is written as "41;0;;", so the split has to keep empty fields to
    // reach four.
    if (fields.size() != 4) return std::nullopt;
    LevelProgress p;
    if (!ReadInt(fields[0], p.level) || !ReadInt(fields[1], p.hivesSolved)) return std::nullopt;
    for (const std::string& item : Items(fields[2])) {
        int id = 0;
        if (!ReadInt(item, id)) return std::nullopt;
        p.foundWords.push_back(id);
    }
    for (const std::string& item : Items(fields[3])) {
        size_t slash = item.find('/');
        int id = 0;
        // The npos test must come first: slash + 1 would wrap to 0 and the whole item would pass
        // for the tile name.
        if (slash == std::string::npos || !ReadInt(item.substr(0, slash), id) ||
            !IsTileName(item.substr(slash + 1)))
            return std::nullopt;
        p.hintedCells.emplace_back(id, item.substr(slash + 1));
    }
    return p;
}

LevelProgress LevelProgress::Load(const std::string& language, int careerLevel) {
    LevelProgress fresh;
    fresh.level = careerLevel;
    std::string stored = SecuredPrefs::GetString(KeyFor(language), "");
    if (stored.empty()) return fresh;
    std::optional<LevelProgress> p = Parse(stored);
    if (!p) {
        Log::Error("LevelProgress",
                   "the stored progress of the level does not read; the level starts afresh");
        return fresh;
    }
    return p->IsFor(careerLevel) ? *p : fresh;
}

void LevelProgress::Save(const std::string& language) const {
    SecuredPrefs::SetString(KeyFor(language), Serialize());
}

void LevelProgress::Clear(const std::string& language) {
    SecuredPrefs::SetString(KeyFor(language), "");
}

}  // namespace hh
