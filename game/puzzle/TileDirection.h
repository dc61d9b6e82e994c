#pragma once
// The direction between two neighbouring tiles of a hive.
#include <string>

namespace hh {

class TileDirection {
public:
    /// The direction code (0 down-left, 1 down, 2 down-right, 3 up-left, 4 up,
    /// 5 up-right) from tile `before` to tile `current`, both named "row_column".
    static int Between(const std::string& current, const std::string& before);
};

}  // namespace hh
