/*
 * Works out a step's direction code from the two tiles' rows and columns. It does not test that
 * they are neighbours, so callers must ensure it.
 */
#include "game/puzzle/TileDirection.h"

#include <stdexcept>
#include <utility>

namespace hh {

namespace {
/// Row and column of a tile name "r_c"; a malformed name throws.
std::pair<int, int> RowColumn(const std::string& name) {
    size_t sep = name.find('_');
    if (sep == std::string::npos)
        throw std::invalid_argument("malformed tile name \"" + name + "\"");
    return {std::stoi(name.substr(0, sep)), std::stoi(name.substr(sep + 1))};
}
}  // namespace

int TileDirection::Between(const std::string& current, const std::string& before) {
    auto [cr, cc] = RowColumn(current);
    auto [br, bc] = RowColumn(before);
    if (cr == br) {
        // Odd columns sit half a tile lower, so within a row 3 to 4 goes up (5) and 2 to 3 goes
        // down (2).
        if (cc > bc) return (bc == 3 && cc == 4) || (bc == 1 && cc == 2) ? 5 : 2;
        if (cc == bc) return 0;
        return (bc == 3 && cc == 2) || (bc == 5 && cc == 4) ? 3 : 0;
    }
    if (cc == bc) return cr > br ? 1 : 4;
    if (cr > br) return cc > bc ? 2 : 0;
    return cc > bc ? 5 : 3;
}

}  // namespace hh
