#pragma once
// Which word goes on which of the three word rows, and where the gaps are: one
// word a row, except that two words share a row when their letters together are
// fewer than the cells across (a strict comparison, looking at two words at a
// time). The board builds its rows from this plan; the content checks use it to
// make sure every row fits.
#include <array>
#include <cstddef>
#include <vector>

namespace hh {

class WordRowLayout {
public:
    static constexpr int gap = -1;
    /// Rows of word indices (and gaps) for words of these letter counts.
    static std::array<std::vector<int>, 3> Plan(const std::vector<int>& letterCounts,
                                                int cellsAcross);
    /// Cells a row takes (a gap takes one).
    static int Width(const std::vector<int>& row, const std::vector<int>& letterCounts);
};

}  // namespace hh
