#pragma once
// The first video stream of an MP4 file as FFmpeg reads it, one RGBA frame at a time
// (the FfmpegDecoder's worker drives it). The MP4 reader is forced and no protocol but
// the file's own is allowed, so a file of another kind (a playlist, a concat list) never
// leads FFmpeg to other files. Frames larger than maxSide on their longer side
// are scaled down to it.
#include <string>

#include "engine/video/VideoDecoder.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace hh {

class FfmpegStream {
public:
    enum class Result { Frame, End, Error };

    explicit FfmpegStream(int maxSide) : maxSide_(maxSide) {}
    ~FfmpegStream();
    FfmpegStream(const FfmpegStream&) = delete;
    FfmpegStream& operator=(const FfmpegStream&) = delete;

    /// Opens the file and its video decoder; false with the reason.
    bool Open(const std::string& path, std::string& error);
    /// The next frame into `frame` (its pixel buffer is reused when it is large enough).
    Result Next(VideoFrame& frame, std::string& error);

private:
    bool OpenDecoder(std::string& error);
    /// Reads packets into the decoder until it gives a frame, the file ends or it fails.
    Result Decode(std::string& error);
    bool Convert(VideoFrame& frame, std::string& error);
    double FrameTime() const;

    int maxSide_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* decoded_ = nullptr;
    int streamIndex_ = -1;
    double timeBase_ = 0, startTime_ = 0, frameDuration_ = 1.0 / 30;
    long framesRead_ = 0;
    bool flushed_ = false;
    int outWidth_ = 0, outHeight_ = 0;
};

}  // namespace hh
