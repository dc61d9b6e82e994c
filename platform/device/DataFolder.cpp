#include "platform/device/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace hh {

std::string DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/hexhunt";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/hexhunt";
}

std::string DataFolder::Prepare(const std::string& requested, std::string& error) {
    namespace fs = std::filesystem;
    std::string path = requested.empty() ? DefaultPath() : requested;
    std::error_code ec;
    fs::create_directories(fs::path(path) / "CachedData", ec);
    if (ec) {
        error = "cannot create the data folder " + path + ": " + ec.message();
        return {};
    }
    return fs::absolute(path, ec).string();
}

}  // namespace hh
