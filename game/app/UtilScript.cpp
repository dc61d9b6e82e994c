/*
 * Gathers static helpers for logging, number formatting, device checks, the file cache, tile
 * directions and career lookups. The cache functions share one folder, and each name passes
 * through CachePath, where a name that is not plain becomes an empty path that the callers treat
 * as a refusal. The career functions only forward to CareerArithmetic.
 */
#include "game/app/UtilScript.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Scene.h"
#include "game/career/CareerArithmetic.h"
#include "game/state/Global.h"

namespace hh {

void UtilScript::Log(std::string_view tag, std::string_view message) {
    hh::Log::Info(tag, message);
}
void UtilScript::LogError(std::string_view tag, std::string_view message) {
    hh::Log::Error(tag, message);
}

std::string UtilScript::GetEncodedLetter(int letterID, const std::string& langCode) {
    if (langCode == Global::languages[0]) return Global::encodedEN().at(letterID);
    if (langCode == Global::languages[1]) return Global::encodedTR().at(letterID);
    return {};
}

namespace {
std::string GroupThousands(int64_t n, char separator) {
    if (n == 0) return "0";
    bool negative = n < 0;
    // The lowest int64_t has no positive counterpart, so 1 is added before negating and given back
    // once the value is unsigned.
    uint64_t magnitude = negative ? uint64_t(-(n + 1)) + 1 : uint64_t(n);
    std::string digits = std::to_string(magnitude), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes where a multiple of three digits is left: for 1500 at i = 1 three
        // digits remain, giving 1,500.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}
}  // namespace

std::string UtilScript::FormatNumber(int64_t n) {
    return GroupThousands(n, Global::tempClientLanguage == Global::languages[1] ? '.' : ',');
}

void UtilScript::ClearRAM() {
    Log("UtilScript", "Clearing RAM. Collecting Garbage, unloading unused assets");
    if (Scene* s = Scene::Current()) s->ReleaseUnusedAssets();
}

bool UtilScript::IsLowMemoryDevice() {
    Log("UtilScript", "Device Memory: " + std::to_string(Device::totalMemoryMB));
    return Device::totalMemoryMB < 1257;
}

bool UtilScript::isOverYPhone() {
    // Guards the division below while the screen has no height.
    if (Global::screenHeight() <= 0) return false;
    // 1080 by 2400 gives 0.45 and counts as tall; 1080 by 2160 gives 0.5 and does not.
    return float(Global::screenWidth()) / float(Global::screenHeight()) < 0.47f;
}

void UtilScript::SetQualityLevel(int i) {
    Log("UtilScript", "Current Quality Level: " + std::to_string(Device::qualityLevel()) +
                          ", Setting to: " + std::to_string(i));
    Device::SetQualityLevel(i);
}

bool UtilScript::IsCacheName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string UtilScript::CachePath(const std::string& resource_name) {
    if (!IsCacheName(resource_name)) return {};
    return (std::filesystem::path(cacheFolder_) / resource_name).string();
}

bool UtilScript::IsCached(const std::string& resource_name) {
    std::string path = CachePath(resource_name);
    std::error_code ec;
    // The error_code overload keeps a file-system error from throwing; a folder of that name does
    // not count as cached.
    return !path.empty() && std::filesystem::is_regular_file(path, ec) && !ec;
}

std::string UtilScript::CacheFileToWrite(const std::string& resource_name) {
    std::string path = CachePath(resource_name);
    std::error_code ec;
    std::filesystem::create_directories(cacheFolder_, ec);
    // The folder itself is tested, not the result of creating it, so a folder that already exists
    // is fine and a plain file in its place is caught.
    if (path.empty() || !std::filesystem::is_directory(cacheFolder_, ec)) {
        Log("UtilScript", "the cache cannot keep " + resource_name);
        return {};
    }
    return path;
}

bool UtilScript::CacheCreate(const std::string& resource_name, std::string_view data) {
    std::string path = CacheFileToWrite(resource_name);
    if (path.empty()) return false;
    std::string part = path + ".part", error;
    // The bytes go to a ".part" file first, so a write that breaks off leaves an older cached file
    // untouched.
    bool written = PlainFile::Write(part, data, error);  // never waits on a FIFO in its place
    std::error_code ec;
    if (written) std::filesystem::rename(part, path, ec);
    if (!written || ec) {
        // Clears away the partial file after a failed write or a failed rename.
        std::filesystem::remove(part, ec);
        Log("UtilScript",
            "the cache cannot keep " + resource_name + (error.empty() ? "" : ": " + error));
        return false;
    }
    return true;
}

void UtilScript::CacheDelete(const std::string& resource_name) {
    std::string path = CachePath(resource_name);
    std::error_code ec;
    // Deleting a file that is not there is no error, and other failures are ignored.
    if (!path.empty()) std::filesystem::remove(path, ec);
}

namespace {
/// Row and column of a tile name "r_c"; a malformed name throws.
std::pair<int, int> RowColumn(const std::string& name) {
    size_t sep = name.find('_');
    if (sep == std::string::npos)
        throw std::invalid_argument("malformed tile name \"" + name + "\"");
    // stoi throws too when either side of the "_" does not start with a number.
    return {std::stoi(name.substr(0, sep)), std::stoi(name.substr(sep + 1))};
}
}  // namespace

// Columns of the hive are staggered: within one row, columns 2 and 4 sit higher than 1, 3 and 5.
// So from "2_3" to "2_4" the code is 5 (up-right), but from "2_4" to "2_5" it is 2 (down-right).
// In different rows the row alone tells up from down. The tiles are taken to be neighbours, which
// is not checked; the same tile twice gives 0.
int UtilScript::GetDirectionForLetter(const std::string& current, const std::string& before) {
    auto [cr, cc] = RowColumn(current);
    auto [br, bc] = RowColumn(before);
    if (cr == br) {
        if (cc > bc) return (bc == 3 && cc == 4) || (bc == 1 && cc == 2) ? 5 : 2;
        if (cc == bc) return 0;
        return (bc == 3 && cc == 2) || (bc == 5 && cc == 4) ? 3 : 0;
    }
    if (cc == bc) return cr > br ? 1 : 4;
    if (cr > br) return cc > bc ? 2 : 0;
    return cc > bc ? 5 : 3;
}

// The career's numbers live with the career; these are the names the game calls them by.
int UtilScript::GetCareerLevelReal() { return CareerArithmetic::Counter(); }
int UtilScript::GetSection(int _currentLevel) {
    return CareerArithmetic::SectionOfLevel(_currentLevel);
}
int UtilScript::GetMilestoneIndex(int i) { return CareerArithmetic::ChapterOfIndex(i); }
int UtilScript::GetCareerLevelAd(int currentLevel) {
    return CareerArithmetic::InterstitialSpacing(currentLevel);
}

}  // namespace hh
