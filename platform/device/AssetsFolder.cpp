/*
 * Finds the data folder by trying candidates relative to the running binary, after an environment
 * override.
 */
#include "platform/device/AssetsFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

// The installed data folder seen from the installed binary's folder (CMake's layout).
#ifndef HEXHUNT_DATA_FROM_BINARY
#define HEXHUNT_DATA_FROM_BINARY "../share/hexhunt"
#endif

namespace hh {

namespace fs = std::filesystem;

namespace {

bool HoldsContent(const fs::path& folder) {
    // With an error code the check does not throw; a path that cannot be examined counts as not
    // holding the content.
    std::error_code ec;
    return fs::is_regular_file(folder / "content" / "career.json", ec);
}

}  // namespace

std::string AssetsFolder::Path() { return Resolve(BinaryFolder(), std::getenv("HEXHUNT_ASSETS")); }

std::string AssetsFolder::Resolve(const std::string& binaryFolder, const char* assetsVariable) {
    // The override is returned as given, without looking for the content in it.
    if (assetsVariable && *assetsVariable) return assetsVariable;
    fs::path bin(binaryFolder);
    // Folds the ".." by text alone: with the default layout, /opt/bin gives /opt/share/hexhunt.
    fs::path installed = (bin / HEXHUNT_DATA_FROM_BINARY).lexically_normal();
    for (const fs::path& candidate : {installed, bin / "data", bin.parent_path() / "data"})
        if (HoldsContent(candidate)) return candidate.lexically_normal().string();
    return installed.string();
}

std::string AssetsFolder::BinaryFolder() {
    std::error_code ec;
    fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    // An empty result makes Resolve's candidates relative to the working directory.
    return ec ? std::string() : binary.parent_path().string();
}

}  // namespace hh
