#include "game/content/SeededRandom.h"

namespace hh {

uint32_t SeededRandom::Below(uint32_t bound) {
    if (bound <= 1) return 0;
    // Draws past the last whole multiple of bound are thrown back, so no value is favoured.
    const uint64_t range = uint64_t(1) << 32;
    const uint64_t limit = range - range % bound;
    for (;;) {
        uint64_t x = Next();
        if (x < limit) return uint32_t(x % bound);
    }
}

int SeededRandom::Between(int low, int high) {
    if (high <= low) return low;
    return low + int(Below(uint32_t(int64_t(high) - low + 1)));
}

uint32_t SeededRandom::Mix(uint64_t a, uint64_t b) {
    uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return uint32_t(z ^ (z >> 32));
}

}  // namespace hh
