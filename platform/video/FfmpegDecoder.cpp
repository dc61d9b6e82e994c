/*
 * The worker thread enters Run as soon as the object is built, pulls pictures from an FfmpegStream
 * that only it touches and queues them in ready_, from which NextFrame hands them out. Pixel
 * buffers go round in a circle: NextFrame puts the caller's old one into spares_ and SpareBuffer
 * gives it to a later picture. mutex_ guards queue, spares, error and counters; room_ wakes the
 * worker when a frame is taken or the decoder is destroyed.
 */
#include "platform/video/FfmpegDecoder.h"

#include "platform/video/FfmpegStream.h"

namespace hh {

FfmpegDecoder::FfmpegDecoder(std::string path) : path_(std::move(path)) {
    worker_ = std::thread([this] { Run(); });
}

FfmpegDecoder::~FfmpegDecoder() {
    {
        // Under the lock: set between the worker's look at the queue and its wait, the
        // stop would go unheard and the join below would wait for ever.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    room_.notify_all();
    worker_.join();
}

void FfmpegDecoder::Run() {
    // On the worker's stack, so FFmpeg's contexts are opened, used and freed on this one thread.
    FfmpegStream stream(maxSide);
    std::string error;
    if (!stream.Open(path_, error)) return Finish(error);
    while (!stop_) {
        VideoFrame frame;
        frame.pixels = SpareBuffer();
        switch (stream.Next(frame, error)) {
            case FfmpegStream::Result::Frame:
                if (!Push(std::move(frame))) return Finish({});
                break;
            case FfmpegStream::Result::End: return Finish({});
            case FfmpegStream::Result::Error: return Finish(error);
        }
    }
    Finish({});
}

bool FfmpegDecoder::Push(VideoFrame&& frame) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return stop_ || ready_.size() < queueLength; });
    if (stop_) return false;
    ready_.push_back(std::move(frame));
    return true;
}

std::vector<uint32_t> FfmpegDecoder::SpareBuffer() {
    std::lock_guard lock(mutex_);
    if (spares_.empty()) return {};
    std::vector<uint32_t> buffer = std::move(spares_.back());
    spares_.pop_back();
    return buffer;
}

// Error and done_ change under one lock, so a caller who sees finished() also reads the final
// error.
void FfmpegDecoder::Finish(const std::string& error) {
    std::lock_guard lock(mutex_);
    error_ = error;
    done_ = true;
}

bool FfmpegDecoder::NextFrame(VideoFrame& frame) {
    std::lock_guard lock(mutex_);
    if (ready_.empty()) return false;
    // A caller's first frame has no buffer to hand back, and at most queueLength spares are kept.
    if (frame.pixels.capacity() > 0 && spares_.size() < queueLength)
        spares_.push_back(std::move(frame.pixels));
    frame = std::move(ready_.front());
    ready_.pop_front();
    ++delivered_;
    room_.notify_one();
    return true;
}

bool FfmpegDecoder::finished() const {
    std::lock_guard lock(mutex_);
    // Frames decoded before the end or an error are still handed out first.
    return done_ && ready_.empty();
}

std::string FfmpegDecoder::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

int FfmpegDecoder::framesDelivered() const {
    std::lock_guard lock(mutex_);
    return delivered_;
}

}  // namespace hh
