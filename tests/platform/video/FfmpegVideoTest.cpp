/*
 * Runs the FFmpeg backend on small clips painted by the test itself, so each decoded frame can be
 * compared with a freshly painted copy of the same picture. Every test opens a file through
 * FfmpegVideoBackend and takes frames from the decoder it returns, while a worker thread fills the
 * decoder's queue. Failures are read from the decoder's state, finished() together with error(),
 * since opening a bad file still hands back a decoder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/video/FfmpegVideoBackend.h"
#include "tests/support/SampleClips.h"

namespace hh::test {

namespace {
/// Every frame the decoder gives, waiting for its worker (at most a minute, so a hang fails).
std::vector<VideoFrame> DecodeAll(VideoDecoder& decoder) {
    std::vector<VideoFrame> frames;
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!decoder.finished() && std::chrono::steady_clock::now() < giveUp) {
        VideoFrame f;
        // A false result means that no frame is ready yet, not that the clip has ended; finished()
        // tells the two apart, so the loop sleeps briefly and asks again.
        if (decoder.NextFrame(f)) frames.push_back(std::move(f));
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // After a timeout this returns the frames gathered so far without an error, so callers check
    // the count or finished() themselves.
    return frames;
}

int ChannelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    // The largest difference among the three high bytes; the low byte, which holds opacity, is
    // left out. For 0x102030FF and 0x122930FF the gaps are 2, 9 and 0, so the result is 9. The
    // casts to int come before the subtraction, which would wrap around on unsigned values.
    for (int shift : {24, 16, 8})
        gap = std::max(gap, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
    return gap;
}
}  // namespace

TEST(FfmpegVideo, AClipDecodesEveryFrameInOrderWithThePaintedPictures) {
    TempFolder dir("ffmpeg_frames");
    const int frames = 12;
    ClipPainter::Look look;
    std::string clip = SampleClips::Write(dir.File("clip.mp4"), frames, look);
    FfmpegVideoBackend backend;
    auto decoder = backend.Open(clip);
    std::vector<VideoFrame> got = DecodeAll(*decoder);
    // This must be an ASSERT: the loops below index got by frame number and would read past its
    // end if frames were lacking.
    ASSERT_EQ(int(got.size()), frames) << decoder->error();
    EXPECT_EQ(decoder->error(), "");
    EXPECT_EQ(decoder->framesDelivered(), frames);
    const int w = SampleClips::small.width, h = SampleClips::small.height;
    for (int i = 0; i < frames; ++i) {
        ASSERT_EQ(got[i].width, w);
        ASSERT_EQ(got[i].height, h);
        // The clip runs at 30 frames a second, so frame 6 is due at 0.2 s, give or take a
        // millisecond.
        EXPECT_NEAR(got[i].time, i / 30.0, 1e-3) << "frame " << i;
        // Each frame is the one painted at its place (within what 4:2:0 compression keeps).
        std::vector<uint32_t> painted;
        ClipPainter::Paint(look, i, frames, w, h, painted);
        long gap = 0;
        for (size_t p = 0; p < painted.size(); ++p) gap += ChannelGap(painted[p], got[i].pixels[p]);
        EXPECT_LT(double(gap) / double(painted.size()), 10.0) << "frame " << i;
        EXPECT_EQ(got[i].pixels[0] & 255, 255u) << "opaque";
    }
    // Guards against a decoder that repeats one picture: more than a twentieth of the pixels must
    // differ by over 32 between frames 0 and 6.
    int changed = 0;
    for (size_t p = 0; p < got[0].pixels.size(); ++p)
        changed += ChannelGap(got[0].pixels[p], got[6].pixels[p]) > 32;
    EXPECT_GT(changed, int(got[0].pixels.size()) / 20) << "frames apart differ";
}

TEST(FfmpegVideo, WhatIsNotAVideoEndsAtOnceWithAReason) {
    TempFolder dir("ffmpeg_not_video");
    std::string clip = SampleClips::Read(SampleClips::Write(dir.File("whole.mp4"), 30));
    SampleClips::Save(dir.File("empty.mp4"), "");
    SampleClips::Save(dir.File("text.mp4"), "<html><body>404 Not Found</body></html>\n");
    SampleClips::Save(dir.File("cut.mp4"), clip.substr(0, clip.size() / 2));
    FfmpegVideoBackend backend;
    // The first name is not written above, so it covers a path with no file behind it.
    for (const char* name : {"missing.mp4", "empty.mp4", "text.mp4", "cut.mp4"}) {
        auto decoder = backend.Open(dir.File(name));
        std::vector<VideoFrame> got = DecodeAll(*decoder);
        EXPECT_TRUE(got.empty()) << name;
        EXPECT_TRUE(decoder->finished()) << name;
        EXPECT_NE(decoder->error(), "") << name;
    }
}

// A playlist and a concat list saved as .mp4 (tests/fixtures/video) name a real clip
// beside them; read as what they say they are, they would play it.
TEST(FfmpegVideo, AFileThatIsNotMp4NeverLeadsToAnotherFile) {
    TempFolder dir("ffmpeg_not_mp4");
    // The real clip has to lie beside the lists; without it, following a list would give no frames
    // either and the test would prove nothing.
    SampleClips::Write(dir.File("whole.mp4"), 30);
    FfmpegVideoBackend backend;
    for (const char* name : {"ffconcat.mp4", "playlist.mp4"}) {
        std::filesystem::copy_file(
            std::string(HEXHUNT_SOURCE_DIR) + "/tests/fixtures/video/" + name, dir.File(name));
        auto decoder = backend.Open(dir.File(name));
        std::vector<VideoFrame> got = DecodeAll(*decoder);
        EXPECT_TRUE(got.empty()) << name << ": " << got.size() << " frames of another file";
        EXPECT_TRUE(decoder->finished()) << name;
        // The wording matters here: it shows the file was turned down for its format, not because
        // something it names failed to open.
        EXPECT_NE(decoder->error().find("only MP4 is read"), std::string::npos)
            << name << ": " << decoder->error();
    }
    auto decoder = backend.Open(dir.File("whole.mp4"));
    EXPECT_EQ(DecodeAll(*decoder).size(), 30u) << "a real clip still plays";
}

TEST(FfmpegVideo, ADecoderLeftWithAFullQueueStopsItsWorker) {
    TempFolder dir("ffmpeg_stop");
    std::string clip = SampleClips::Write(dir.File("long.mp4"), 90);
    FfmpegVideoBackend backend;
    auto decoder = backend.Open(clip);
    VideoFrame first;
    while (!decoder->NextFrame(first) && !decoder->finished())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(first.time, 0);
    // One frame of 90 has been taken, so the worker still has frames to hand over when the decoder
    // is destroyed.
    EXPECT_FALSE(decoder->finished());
    decoder.reset();  // joins a worker that waits for room in its queue
}

}  // namespace hh::test
