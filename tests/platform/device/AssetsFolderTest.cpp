/*
 * Builds small folder trees and checks where AssetsFolder::Resolve looks for the game's data,
 * given the binary's folder and an optional override.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/device/AssetsFolder.h"

namespace hh::test {

namespace fs = std::filesystem;

namespace {

/// A folder tree in the temporary folder, removed at the end.
class Tree {
public:
    // Named by process id alone, so two trees alive at once in one test program would share and
    // delete the same folder.
    Tree() : root_(fs::temp_directory_path() / ("hexhunt_assets_" + std::to_string(getpid()))) {
        fs::remove_all(root_);
    }
    ~Tree() { fs::remove_all(root_); }
    /// Makes `relative` a data folder (one that holds the content).
    std::string Data(const std::string& relative) {
        // A folder counts as data by what it holds, so an empty file tree wouldn't do; a minimal
        // career.json is enough.
        fs::create_directories(root_ / relative / "content");
        std::ofstream(root_ / relative / "content" / "career.json") << "{}";
        return (root_ / relative).string();
    }
    std::string Folder(const std::string& relative) {
        fs::create_directories(root_ / relative);
        return (root_ / relative).string();
    }

private:
    fs::path root_;
};

}  // namespace

// Three places are tried out: ../share/hexhunt for an installed binary, data beside the binary,
// and data one folder up. An empty override counts as none, like null.
TEST(AssetsFolder, TheDataIsFoundFromTheBinaryInstalledOrInABuildTree) {
    Tree tree;
    std::string installed = tree.Data("prefix/share/hexhunt");
    EXPECT_EQ(AssetsFolder::Resolve(tree.Folder("prefix/bin"), nullptr), installed);
    std::string built = tree.Data("build/data");
    EXPECT_EQ(AssetsFolder::Resolve(tree.Folder("build"), nullptr), built);
    EXPECT_EQ(AssetsFolder::Resolve(tree.Folder("build/tests"), ""),
              built);  // the tests, one folder down
}

TEST(AssetsFolder, TheVariableWinsAndWithNoDataTheInstalledPlaceIsNamed) {
    Tree tree;
    tree.Data("prefix/share/hexhunt");
    // The override is returned as given, even though installed data exists and nothing here
    // creates the folder it names.
    EXPECT_EQ(AssetsFolder::Resolve(tree.Folder("prefix/bin"), "/opt/elsewhere"), "/opt/elsewhere");
    // With no data anywhere near, the answer is still a path and not an empty string: empty/bin
    // leads to empty/share/hexhunt.
    std::string empty = tree.Folder("empty/bin");
    EXPECT_EQ(AssetsFolder::Resolve(empty, nullptr),
              (fs::path(empty).parent_path() / "share/hexhunt").string());
}

}  // namespace hh::test
