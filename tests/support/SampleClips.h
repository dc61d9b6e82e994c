#pragma once
// Real video files for tests: sample promotion clips written with FFmpeg's libraries
// (the clip tool's writer and painter) into a folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/clip/ClipPainter.h"
#include "tools/clip/ClipWriter.h"

namespace hh::test {

/// A fresh folder under the system's temporary folder, removed with its contents.
class TempFolder {
public:
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("hexhunt_test_" + std::to_string(::getpid()) + "_" + name)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct SampleClips {
    static constexpr ClipWriter::Format small{96, 54, 30};

    /// Writes a clip of `frames` frames in the given colours to `path`; fails the test on error.
    static std::string Write(const std::string& path, int frames, ClipPainter::Look look = {},
                             ClipWriter::Format format = small) {
        std::string error;
        bool ok = ClipWriter::WriteClip(
            path, format, frames,
            [&](int i, std::vector<uint32_t>& pixels) {
                ClipPainter::Paint(look, i, frames, format.width, format.height, pixels);
            },
            error);
        EXPECT_TRUE(ok) << path << ": " << error;
        return path;
    }

    /// The bytes of a file.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Save(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

}  // namespace hh::test
