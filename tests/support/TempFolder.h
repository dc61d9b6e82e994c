/*
 * Gives a test real files to work on for as long as the object lives, with names taken relative to
 * one folder. It has to be created while a test is running, since the folder's name includes the
 * current test's.
 */
#pragma once
// A folder of the test's own in the temporary folder (named after the process and the
// test), empty at the start and removed at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hh::test {

class TempFolder {
public:
    explicit TempFolder(const std::string& kind = "hexhunt")
        : path(std::filesystem::temp_directory_path() /
               (kind + "_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears what an earlier folder of the same name left behind. Two objects of the same kind
        // in one test share a path, so the second would empty the first.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path / name).string(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(path))
            names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order; sorting lets tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as empty text.
    std::string Read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    const std::filesystem::path path;
};

}  // namespace hh::test
