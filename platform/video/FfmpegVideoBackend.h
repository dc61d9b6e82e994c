#pragma once
// Video files decoded with FFmpeg's libraries (libavformat, libavcodec, libswscale):
// each opened file gets an FfmpegDecoder with a worker thread of its own.
#include "engine/video/VideoDecoder.h"

namespace hh {

class FfmpegVideoBackend : public VideoBackend {
public:
    /// FFmpeg's own log is silenced: what goes wrong comes back as the decoder's error.
    FfmpegVideoBackend();
    std::unique_ptr<VideoDecoder> Open(const std::string& path) override;
};

}  // namespace hh
