#pragma once
// The cross-promotion list of a remote text: {"vids": {"urls": [...], "ids": {"and": [...]}}}.
// The ids are kept per platform, named by the first three letters of the platform's
// name; the i-th URL pairs with the i-th id of the platform, and the URLs set the count.
// A URL is https (or http to this machine, for tests), the count at most the cap of the
// settings, and no name is given twice; anything else makes the list malformed.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hh {

struct CrossPromoteList {
    std::vector<std::string> vidUrls, vidIds;

    static constexpr std::size_t defaultMaxVideos = 8;

    /// Reads `text` for `platform` into `out` (emptied first); false with the reason when
    /// the text lacks a member, a URL lacks its id or is not one to fetch, or there are more
    /// than `maxVideos`: `out` then holds the pairs read so far (none over the cap).
    static bool Parse(std::string_view text, const std::string& platform, CrossPromoteList& out,
                      std::string& error, std::size_t maxVideos = defaultMaxVideos);
};

}  // namespace hh
