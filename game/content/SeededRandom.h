#pragma once
// A random source whose every draw is the same on every machine and compiler: the
// Mersenne Twister's sequence is fixed by the C++ standard, but the library's
// distributions and std::shuffle are not, so the draws below are made here, in whole
// numbers only. The content makers use it wherever a choice must come out alike
// everywhere (the generator's levels, the day's puzzle in the game and the browser).
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace hh {

class SeededRandom {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}

    /// The next 32 bits of the sequence.
    uint32_t Next() { return uint32_t(engine_()); }
    /// A whole number from 0 to bound - 1, each equally likely (bound at least 1).
    uint32_t Below(uint32_t bound);
    /// A whole number from low to high, both included (low <= high).
    int Between(int low, int high);

    /// Fisher and Yates's shuffle, from the last place to the first.
    template <class RandomIt>
    void Shuffle(RandomIt first, RandomIt last) {
        auto n = std::distance(first, last);
        for (auto i = n - 1; i > 0; --i) {
            auto j = decltype(i)(Below(uint32_t(i + 1)));
            using std::swap;
            swap(first[i], first[j]);
        }
    }

    /// Mixes numbers into one seed (the SplitMix64 finaliser), so nearby inputs such as
    /// consecutive days give unrelated sequences.
    static uint32_t Mix(uint64_t a, uint64_t b = 0);

private:
    std::mt19937 engine_;
};

}  // namespace hh
