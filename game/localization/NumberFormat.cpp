/*
 * Writes an integer with a separator between groups of three digits: a dot when the language in
 * effect is codes[1], else a comma.
 */
#include "game/localization/NumberFormat.h"

#include "game/content/ContentLanguages.h"
#include "game/state/RunCounters.h"

namespace hh {

namespace {
std::string GroupThousands(int64_t n, char separator) {
    if (n == 0) return "0";
    bool negative = n < 0;
    // Adding 1 before negating keeps the lowest int64_t from overflowing; -1500 becomes 1499 + 1.
    uint64_t magnitude = negative ? uint64_t(-(n + 1)) + 1 : uint64_t(n);
    std::string digits = std::to_string(magnitude), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}
}  // namespace

std::string NumberFormat::Grouped(int64_t n) {
    return GroupThousands(
        n, RunCounters::Current().languageInEffect == ContentLanguages::codes[1] ? '.' : ',');
}

}  // namespace hh
