/*
 * Gives each path its own decoder object and turns FFmpeg's process-wide log off when the backend
 * is constructed.
 */
#include "platform/video/FfmpegVideoBackend.h"

extern "C" {
#include <libavutil/log.h>
}

#include "platform/video/FfmpegDecoder.h"

namespace hh {

FfmpegVideoBackend::FfmpegVideoBackend() { av_log_set_level(AV_LOG_QUIET); }

std::unique_ptr<VideoDecoder> FfmpegVideoBackend::Open(const std::string& path) {
    return std::make_unique<FfmpegDecoder>(path);
}

}  // namespace hh
