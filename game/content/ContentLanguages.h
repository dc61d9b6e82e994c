#pragma once
// The languages the game's content comes in, English first.
#include <string>
#include <vector>

namespace hh {

struct ContentLanguages {
    static inline const std::vector<std::string> codes{"en", "tr"};
};

}  // namespace hh
