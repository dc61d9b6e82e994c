/*
 * Picks the player's data folder from the request or the environment, creates it and returns its
 * absolute path.
 */
#include "platform/device/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace hh {

std::string DataFolder::DefaultPath() {
    return DefaultPathFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string DataFolder::DefaultPathFor(const char* xdgDataHome, const char* home) {
    // "/data" gives "/data/hexhunt"; a relative or unset value falls through to the home folder,
    // and without that to the current one.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/hexhunt";
    return std::string(home && *home ? home : ".") + "/.local/share/hexhunt";
}

std::string DataFolder::Prepare(const std::string& requested, std::string& error) {
    namespace fs = std::filesystem;
    std::string path = requested.empty() ? DefaultPath() : requested;
    std::error_code ec;
    // Creating the subfolder creates its missing parents too, and folders that already exist are
    // no error.
    fs::create_directories(fs::path(path) / "CachedData", ec);
    if (ec) {
        error = "cannot create the data folder " + path + ": " + ec.message();
        return {};
    }
    return fs::absolute(path, ec).string();
}

}  // namespace hh
