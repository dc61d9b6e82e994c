#pragma once
// A video file opened for playback, as a backend decodes it: frames are decoded ahead
// on a worker of the backend and handed to the main loop in presentation order. The
// video player (VideoPlayer) asks for them as its clock passes their times.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Session.h"

namespace hh {

struct VideoFrame {
    int width = 0, height = 0;
    double time = 0;               // seconds from the start of the video
    std::vector<uint32_t> pixels;  // RGBA8888 as TextureStore keeps it, top row first
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    /// The next frame in presentation order, if the worker has one ready: it is swapped
    /// into `frame` (whose old pixels the worker reuses). False while the worker is behind
    /// and after the last frame.
    virtual bool NextFrame(VideoFrame& frame) = 0;
    /// Every frame has been handed out (or decoding stopped on an error).
    virtual bool finished() const = 0;
    /// Why the file could not be decoded; empty while it decodes. A video that stops on an
    /// error after some frames ends there, with the reason kept here.
    virtual std::string error() const = 0;
    /// How many frames were handed out so far.
    virtual int framesDelivered() const = 0;
};

/// Opens video files; the platform sets the one in use at start.
class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    /// A decoder for the file at `path`. A file that cannot be opened gives a decoder that
    /// is finished at once with its error set, so every failure arrives the same way.
    virtual std::unique_ptr<VideoDecoder> Open(const std::string& path) = 0;

    static VideoBackend* Active() { return inUse().active_; }
    static void SetActive(VideoBackend* backend) { inUse().active_ = backend; }

private:
    /// What a session holds of this class.
    struct InUse {
        VideoBackend* active_ = nullptr;
    };
    static InUse& inUse() { return Session::Part<InUse>(); }
};

}  // namespace hh
