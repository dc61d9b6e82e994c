/*
 * Draws all its numbers from one shared four-word state that Next advances. An added, dropped or
 * reordered draw therefore changes the results after it, even with the same seed.
 */
#include "engine/core/Random.h"

namespace hh::Random {
namespace {
uint32_t s[4] = {123456789u, 362436069u, 521288629u, 88675123u};

uint32_t Next() {
    uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}
}  // namespace

void InitState(uint32_t seed) {
    // Spread the seed over the state the way a Mersenne initialiser does.
    s[0] = seed;
    s[1] = s[0] * 1812433253u + 1;
    s[2] = s[1] * 1812433253u + 1;
    s[3] = s[2] * 1812433253u + 1;
    // From an all-zero state Next would return zero forever.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[3] = 1;
}

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened because the difference may not fit an int: from -2147483648 to 2147483647 the span
    // is 4294967295.
    uint32_t span = uint32_t(int64_t(maxExclusive) - minInclusive);
    return int(int64_t(minInclusive) + Next() % span);
}

// Uses 23 bits, which a float holds exactly; dividing by their maximum makes 1 reachable.
float Value() { return float(Next() & 0x7FFFFF) / float(0x7FFFFF); }

float Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace hh::Random
