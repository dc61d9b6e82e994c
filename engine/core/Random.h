#pragma once
// The one seeded random source of the game (xorshift128, as engines use).
#include <cstdint>

namespace hh::Random {

/// Seeds the source; the same seed gives the same sequence.
void InitState(uint32_t seed);
/// Integer in [minInclusive, maxExclusive); returns min when the range is empty.
int Range(int minInclusive, int maxExclusive);
/// Float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
/// Float in [0, 1].
float Value();

}  // namespace hh::Random
