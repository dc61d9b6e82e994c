/*
 * Tries the candidate paths in order, loads the first one that is a regular file and looks the
 * entry up in it, leaving a reason in error when any step fails.
 */
#include "platform/device/SharedModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/device/AssetsFolder.h"

// The installed modules' folder seen from the installed binary's folder (CMake's layout).
#ifndef HEXHUNT_MODULES_FROM_BINARY
#define HEXHUNT_MODULES_FROM_BINARY "../lib/hexhunt/modules"
#endif

namespace hh {

namespace fs = std::filesystem;

std::vector<std::string> SharedModule::Candidates(const std::string& binaryFolder,
                                                  const std::string& fileName) {
    fs::path bin(binaryFolder);
    // With the default layout, "/opt/bin" and "m.so" give "/opt/lib/hexhunt/modules/m.so",
    // "/opt/bin/m.so" and "/opt/m.so".
    return {(bin / HEXHUNT_MODULES_FROM_BINARY / fileName).lexically_normal().string(),
            (bin / fileName).string(), (bin.parent_path() / fileName).string()};
}

void* SharedModule::Entry(const std::string& fileName, const char* entry, std::string& error) {
    std::string tried;
    for (const std::string& path : Candidates(AssetsFolder::BinaryFolder(), fileName)) {
        std::error_code ec;
        // Only a missing file moves on to the next place. One that exists but does not load ends
        // the search, so the error names the real cause and not a later path.
        if (!fs::is_regular_file(path, ec)) {
            tried += (tried.empty() ? "" : ", ") + path;
            continue;
        }
        // RTLD_LOCAL: the module's libraries serve it alone; a second call finds it loaded.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* why = dlerror();
            error = "cannot load " + path + ": " + (why ? why : "unknown error");
            return nullptr;
        }
        // The handle is not closed, which keeps the returned address valid.
        void* address = dlsym(module, entry);
        if (!address) error = path + " has no " + entry;
        return address;
    }
    error = fileName + " is not installed (looked for " + tried + ")";
    return nullptr;
}

}  // namespace hh
