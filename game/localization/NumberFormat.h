#pragma once
// Numbers as the language in effect writes them.
#include <cstdint>
#include <string>

namespace hh {

class NumberFormat {
public:
    /// The number as the language in effect groups thousands: 1,500 in English, 1.500 in
    /// Turkish (English grouping for a language without one). Every number a player reads.
    static std::string Grouped(int64_t n);
};

}  // namespace hh
