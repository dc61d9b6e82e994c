#pragma once
// One video file decoded on a worker thread with FFmpeg's libraries: the first video
// stream is decoded, converted to RGBA (at most maxSide pixels on its longer side) and
// kept in a short queue the main loop takes frames from. The worker sleeps while the
// queue is full, so a paused video costs nothing; destroying the decoder stops and
// joins the worker. Sound streams are left alone: promotion videos play muted.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/video/VideoDecoder.h"

namespace hh {

class FfmpegDecoder : public VideoDecoder {
public:
    static constexpr int maxSide = 1280;
    static constexpr size_t queueLength = 3;

    explicit FfmpegDecoder(std::string path);
    ~FfmpegDecoder() override;
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

    bool NextFrame(VideoFrame& frame) override;
    bool finished() const override;
    std::string error() const override;
    int framesDelivered() const override;

private:
    void Run();
    /// Waits for room in the queue and puts the frame there; false once stopping.
    bool Push(VideoFrame&& frame);
    /// A buffer for the next frame: one the main loop handed back, or a new one.
    std::vector<uint32_t> SpareBuffer();
    void Finish(const std::string& error);

    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::deque<VideoFrame> ready_;
    std::vector<std::vector<uint32_t>> spares_;
    std::string error_;
    bool done_ = false;
    int delivered_ = 0;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace hh
