/*
 * Picks a font file by trying fixed paths in order of preference and returning the first that
 * exists.
 */
#include "platform/device/FontLocator.h"

#include <filesystem>
#include <vector>

namespace hh {

std::string FontLocator::Find(FontWeight weight, const std::string& overridePath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // With the error_code overload a path that cannot be examined counts as missing instead of
    // throwing; a missing override falls back to the lists.
    if (!overridePath.empty() && fs::exists(overridePath, ec)) return overridePath;
    const std::vector<std::string> heavy = {
        "/usr/share/fonts/truetype/lato/Lato-Black.ttf",
        "/usr/share/fonts/truetype/lato/Lato-Heavy.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
    const std::vector<std::string> bold = {
        "/usr/share/fonts/truetype/lato/Lato-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
    for (const std::string& p : weight == FontWeight::Heavy ? heavy : bold)
        if (fs::exists(p, ec)) return p;
    return {};
}

}  // namespace hh
