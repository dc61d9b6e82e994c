/*
 * Checks that the file helper reads, writes and appends regular files only, and names what it
 * found when something else has the path. One loop runs each operation against a FIFO, a folder
 * and a device; the second half takes one regular file from missing through append and read to
 * overwrite.
 */
#include "engine/core/PlainFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/TempFolder.h"

namespace hh::test {

// Something else in a data file's place is refused at once with what it is; nothing waits.
TEST(PlainFile, AFifoAFolderOrADeviceIsRefusedAndARegularFileIsRead) {
    TempFolder folder{"hexhunt_plain_file"};
    std::string fifo = (folder.path / "fifo").string(), dir = (folder.path / "dir").string();
    // Opening a FIFO normally blocks until the other end is opened, so a helper that did so would
    // hang the test here instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir);
    struct Case {
        std::string path, kind;
    } cases[] = {{fifo, "is a FIFO"}, {dir, "is a folder"}, {"/dev/null", "is a device"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error, text;
        // Starts as true so that the check below proves Read cleared it: the path exists, it is
        // just the wrong kind.
        bool missing = true;
        EXPECT_FALSE(PlainFile::Append(c.path, "x\n", error));
        EXPECT_NE(error.find(c.kind), std::string::npos) << error;
        error.clear();
        EXPECT_FALSE(PlainFile::Write(c.path, "x", error));
        EXPECT_FALSE(error.empty());
        error.clear();
        EXPECT_FALSE(PlainFile::Read(c.path, 100, text, error, missing));
        EXPECT_NE(error.find(c.kind), std::string::npos) << error;
        EXPECT_FALSE(missing);
        EXPECT_FALSE(PlainFile::RegularOrMissing(c.path, error));
    }
    std::string file = (folder.path / "plain.jsonl").string(), error, text;
    bool missing = false;
    EXPECT_TRUE(PlainFile::RegularOrMissing(file, error)) << "missing is fine";
    EXPECT_FALSE(PlainFile::Read(file, 100, text, error, missing));
    EXPECT_TRUE(missing);
    ASSERT_TRUE(PlainFile::Append(file, "a\n", error)) << error;
    ASSERT_TRUE(PlainFile::Append(file, "b\n", error)) << error;
    ASSERT_TRUE(PlainFile::Read(file, 100, text, error, missing)) << error;
    EXPECT_EQ(text, "a\nb\n");
    // The file holds 4 bytes and the cap is 3; the read fails and does not return a shortened
    // text.
    EXPECT_FALSE(PlainFile::Read(file, 3, text, error, missing)) << "longer than the cap";
    ASSERT_TRUE(PlainFile::Write(file, "c", error)) << error;
    ASSERT_TRUE(PlainFile::Read(file, 100, text, error, missing));
    // Write replaces the earlier content, where Append added to it.
    EXPECT_EQ(text, "c");
}

}  // namespace hh::test
