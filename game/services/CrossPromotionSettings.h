#pragma once
// The "cross_promotion" object of the build settings: the package-name prefix of the
// promoted apps, and the apps the desktop's launcher stand-in treats as installed, each
// with the command (an argument vector, run without a shell) that starts it.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace hh {

struct CrossPromotionSettings {
    std::string packagePrefix = "org.hexhunt.";
    std::vector<std::pair<std::string, std::vector<std::string>>> installedApps;
    /// Promotion videos larger than this are not downloaded.
    std::size_t maxVideoBytes = 16u * 1024 * 1024;
    /// A list of more videos is malformed.
    std::size_t maxVideos = 8;
    /// The cache folder holds at most this much; a video that would pass it is not downloaded.
    std::size_t maxCacheBytes = 64u * 1024 * 1024;
};

}  // namespace hh
