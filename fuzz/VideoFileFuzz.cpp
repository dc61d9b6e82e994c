// A promotion video as the decoder reads it from the cache: a few frames of an MP4, or
// a refusal with a reason; a file of another kind (a playlist, a concat list) is refused.
#include <unistd.h>

#include <cstdio>
#include <string>

extern "C" {
#include <libavutil/log.h>
}

#include "FuzzInput.h"
#include "engine/video/VideoDecoder.h"
#include "platform/video/FfmpegStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet =
        (av_log_set_level(AV_LOG_QUIET), true);  // as the game's backend keeps it
    (void)quiet;
    static const std::string path = "/tmp/hexhunt_fuzz_video_" + std::to_string(getpid()) + ".mp4";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written) return 0;
    hh::FfmpegStream stream(64);
    std::string error;
    if (!stream.Open(path, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    hh::VideoFrame frame;
    for (int i = 0; i < 30; ++i) {
        hh::FfmpegStream::Result r = stream.Next(frame, error);
        if (r == hh::FfmpegStream::Result::Error && error.empty()) __builtin_trap();
        if (r != hh::FfmpegStream::Result::Frame) break;
        if (frame.width <= 0 || frame.height <= 0 || frame.width > 64 || frame.height > 64)
            __builtin_trap();
    }
    return 0;
}
