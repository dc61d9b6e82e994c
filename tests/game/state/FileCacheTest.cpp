#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/state/FileCache.h"

namespace hh::test {

namespace {
/// The cache in a folder of the test's own, put back to what it was afterwards.
class CacheFolder {
public:
    CacheFolder() : saved_(FileCache::Folder()) {
        // Of this process alone: the tests run side by side, each in a process of its own.
        root_ = std::filesystem::path(::testing::TempDir()) /
                ("hexhunt_cache_test_" + std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        FileCache::SetFolder((root_ / "CachedData").string());
    }
    ~CacheFolder() {
        FileCache::SetFolder(saved_);
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;

private:
    std::string saved_;
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(FileCache, WritesWholeFilesReplacesThemAndDeletesThem) {
    CacheFolder cache;
    EXPECT_FALSE(FileCache::Holds("a.mp4"));  // no folder yet
    EXPECT_TRUE(FileCache::Write("a.mp4", "first"));
    EXPECT_TRUE(FileCache::Holds("a.mp4"));
    EXPECT_TRUE(FileCache::Write("a.mp4", "second, longer"));
    EXPECT_EQ(Read(FileCache::PathOf("a.mp4")), "second, longer");
    // Only the finished file is left: the temporary one beside it was renamed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FileCache::Folder()), {}), 1);
    FileCache::Remove("a.mp4");
    EXPECT_FALSE(FileCache::Holds("a.mp4"));
    FileCache::Remove("a.mp4");  // a second time: nothing to do, nothing thrown
}

TEST(FileCache, NamesThatAreNotPlainFileNamesNeverReachTheDisk) {
    CacheFolder cache;
    for (const char* name :
         {"", ".", "..", "../escape.mp4", "sub/dir.mp4", "/etc/passwd", "a\\b.mp4"}) {
        EXPECT_FALSE(FileCache::Write(name, "x")) << name;
        EXPECT_FALSE(FileCache::Holds(name)) << name;
        EXPECT_EQ(FileCache::PathOf(name), "") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(cache.root_ / "escape.mp4"));
}

TEST(FileCache, AFolderThatCannotBeMadeIsSwallowed) {
    CacheFolder cache;
    std::filesystem::create_directories(cache.root_);
    std::ofstream(cache.root_ / "CachedData") << "a file where the folder should be";
    EXPECT_FALSE(FileCache::Write("a.mp4", "bytes"));
    EXPECT_FALSE(FileCache::Holds("a.mp4"));
}

}  // namespace hh::test
