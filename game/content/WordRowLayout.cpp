/*
 * Spreads up to four words, given by their lengths, over three rows in their given order, and
 * measures a row's width. Rows hold indices into the lengths, with gap between two words. A word
 * that finds no row is simply absent, which FitsOneHive notices by counting.
 */
#include "game/content/WordRowLayout.h"

namespace hh {

std::array<std::vector<int>, 3> WordRowLayout::Plan(const std::vector<int>& L, int cap) {
    std::array<std::vector<int>, 3> rows;
    auto& r1 = rows[0];
    auto& r2 = rows[1];
    auto& r3 = rows[2];
    switch (L.size()) {
        case 1: r1 = {0}; break;
        case 2:
            r1 = {0};
            r2 = {1};
            break;
        case 3:
            r1 = {0};
            // Strictly less, because the gap takes a column: with a cap of 10, lengths 5 and 4
            // fill the row exactly, while 5 and 5 would need 11.
            if (L[0] + L[1] < cap) {
                r1.insert(r1.end(), {gap, 1});
                r2 = {2};
            } else {
                r2 = {1};
                if (L[1] + L[2] < cap) r2.insert(r2.end(), {gap, 2});
                else r3 = {2};
            }
            break;
        case 4:
            r1 = {0};
            if (L[0] + L[1] < cap) {
                r1.insert(r1.end(), {gap, 1});
                r2 = {2};
            } else if (L[1] + L[2] < cap) {
                r2 = {1, gap, 2};
            } else {
                break;  // neither pair fits: no further rows
            }
            if (L[2] + L[3] < cap) r2.insert(r2.end(), {gap, 3});
            else r3 = {3};
            break;
        // No lengths, or more than four, leave all three rows empty.
        default: break;
    }
    return rows;
}

int WordRowLayout::Width(const std::vector<int>& row, const std::vector<int>& L) {
    int w = 0;
    for (int item : row) w += item == gap ? 1 : L[std::size_t(item)];
    return w;
}

}  // namespace hh
