#pragma once
// The cross-promotion list of a remote text: {"vids": {"urls": [...], "ids": {"and": [...]}}}.
// The ids are kept per platform, named by the first three letters of the platform's
// name; the i-th URL pairs with the i-th id of the platform, and the URLs set the count.
#include <string>
#include <string_view>
#include <vector>

namespace hh {

struct CrossPromoteList {
    std::vector<std::string> vidUrls, vidIds;

    /// Reads `text` for `platform` into `out` (emptied first); false with the reason when
    /// the text lacks a member, or a URL lacks its id: `out` then holds the pairs read so far.
    static bool Parse(std::string_view text, const std::string& platform, CrossPromoteList& out, std::string& error);
};

}  // namespace hh
