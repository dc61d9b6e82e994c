/*
 * Maps resource names to paths in the session's cache folder and checks, writes and deletes the
 * files there. Each path comes from PathOf, whose empty result means a refused name, so callers
 * test for it before touching the file. Only the writing route, through PathToWrite, makes the
 * folder.
 */
#include "game/state/FileCache.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"

namespace hh {

bool FileCache::IsPlainName(std::string_view name) {
    // A null character would end the name early in a system call: "a\0b" would open "a".
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string FileCache::PathOf(const std::string& resource_name) {
    if (!IsPlainName(resource_name)) return {};
    return (std::filesystem::path(place().folder_) / resource_name).string();
}

bool FileCache::Holds(const std::string& resource_name) {
    std::string path = PathOf(resource_name);
    std::error_code ec;
    // A folder of that name does not count as held.
    return !path.empty() && std::filesystem::is_regular_file(path, ec) && !ec;
}

std::string FileCache::PathToWrite(const std::string& resource_name) {
    std::string path = PathOf(resource_name);
    std::error_code ec;
    // The error is ignored here, as the folder check below decides.
    std::filesystem::create_directories(place().folder_, ec);
    if (path.empty() || !std::filesystem::is_directory(place().folder_, ec)) {
        Log::Info("UtilScript", "the cache cannot keep " + resource_name);
        return {};
    }
    return path;
}

bool FileCache::Write(const std::string& resource_name, std::string_view data) {
    std::string path = PathToWrite(resource_name);
    if (path.empty()) return false;
    std::string part = path + ".part", error;
    bool written = PlainFile::Write(part, data, error);  // never waits on a FIFO in its place
    std::error_code ec;
    // Replaces an earlier file of that name; "a.mp4.part" becomes "a.mp4".
    if (written) std::filesystem::rename(part, path, ec);
    if (!written || ec) {
        std::filesystem::remove(part, ec);
        Log::Info("UtilScript",
                  "the cache cannot keep " + resource_name + (error.empty() ? "" : ": " + error));
        return false;
    }
    return true;
}

void FileCache::Remove(const std::string& resource_name) {
    std::string path = PathOf(resource_name);
    std::error_code ec;
    // A file already absent is no error.
    if (!path.empty()) std::filesystem::remove(path, ec);
}

}  // namespace hh
