#pragma once
// The file cache: "CachedData" in the player's data folder, where downloaded files (the
// promotion videos) are kept between runs.
#include <string>
#include <string_view>
#include "engine/core/Session.h"

namespace hh {

class FileCache {
public:
    static const std::string& Folder() { return place().folder_; }
    /// Set at start, from the player's data folder.
    static void SetFolder(std::string folder) { place().folder_ = std::move(folder); }
    /// A plain file name: not empty, no folder separator, not "." or "..". Other names
    /// are never cached, so no name reaches outside the folder.
    static bool IsPlainName(std::string_view name);
    /// The file of that name in the cache (empty for a name that is not plain).
    static std::string PathOf(const std::string& resource_name);
    /// The file exists in the cache; false on any file-system error.
    static bool Holds(const std::string& resource_name);
    /// Writes the bytes beside the file and renames them into place when complete, so a
    /// file of the cache is always whole. Creates the folder; failures are swallowed
    /// (logged) and false.
    static bool Write(const std::string& resource_name, std::string_view data);
    /// The path a download writes the file of that name to, with the folder made; empty for a
    /// name that is not plain or a folder that cannot be made.
    static std::string PathToWrite(const std::string& resource_name);
    static void Remove(const std::string& resource_name);

private:
    /// What a session holds of this class.
    struct Place {
        std::string folder_ = "CachedData";
    };
    static Place& place() { return Session::Part<Place>(); }
};

}  // namespace hh
