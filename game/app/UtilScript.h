#pragma once
// Small shared helpers of the game: logging with a tag, the letter code lookup and
// the direction between two neighbouring tiles.
#include <cstdint>
#include <string>
#include <string_view>

namespace hh {

class UtilScript {
public:
    /// "#tag: message" as information.
    static void Log(std::string_view tag, std::string_view message);
    /// "#tag: message" as an error.
    static void LogError(std::string_view tag, std::string_view message);

    /// The letter with this number in the language's letter code; empty for a
    /// language without one. A number outside the code throws std::out_of_range.
    static std::string GetEncodedLetter(int letterID, const std::string& langCode);

    /// The number with groups of three digits separated by "." (1500 gives 1.500).
    /// The number as the language in effect groups thousands: 1,500 in English, 1.500 in
    /// Turkish (English grouping for a language without one). Every number a player reads.
    static std::string FormatNumber(int64_t n);
    /// Releases cached textures and sounds that nothing uses any more.
    static void ClearRAM();
    /// Fewer than 1257 MB of system memory.
    static bool IsLowMemoryDevice();
    /// A portrait screen taller than about 2.13 times its width.
    static bool isOverYPhone();
    static void SetQualityLevel(int i);

    // ---- the file cache: "CachedData" in the player's data folder ----
    static const std::string& CacheFolder() { return cacheFolder_; }
    /// Set at start, from the player's data folder.
    static void SetCacheFolder(std::string folder) { cacheFolder_ = std::move(folder); }
    /// A plain file name: not empty, no folder separator, not "." or "..". Other names
    /// are never cached, so no name reaches outside the folder.
    static bool IsCacheName(std::string_view name);
    /// The file of that name in the cache (empty for a name that is not plain).
    static std::string CachePath(const std::string& resource_name);
    /// The file exists in the cache; false on any file-system error.
    static bool IsCached(const std::string& resource_name);
    /// Writes the bytes beside the file and renames them into place when complete, so a
    /// file of the cache is always whole. Creates the folder; failures are swallowed
    /// (logged) and false.
    static bool CacheCreate(const std::string& resource_name, std::string_view data);
    /// The path a download writes the file of that name to, with the folder made; empty for a
    /// name that is not plain or a folder that cannot be made.
    static std::string CacheFileToWrite(const std::string& resource_name);
    static void CacheDelete(const std::string& resource_name);

    // ---- the career ----
    /// The level counter of the language in effect (0 for a language without one).
    static int GetCareerLevelReal();
    /// The section 0..7 of a 1-based level number (0 up to 10, 7 above 1000).
    static int GetSection(int _currentLevel);
    /// The chapter 0..34 of a 0-based level index.
    static int GetMilestoneIndex(int i);
    /// Levels to play between two interstitials at this career level (10 without a schedule).
    static int GetCareerLevelAd(int currentLevel);

    /// The direction code (0 down-left, 1 down, 2 down-right, 3 up-left, 4 up,
    /// 5 up-right) from tile `before` to tile `current`, both named "row_column".
    static int GetDirectionForLetter(const std::string& current, const std::string& before);

private:
    static inline std::string cacheFolder_ = "CachedData";
};

}  // namespace hh
