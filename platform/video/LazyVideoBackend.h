#pragma once
// The game's video decoding, loaded when the first video is opened: the FFmpeg
// backend and FFmpeg's libraries (with every codec library they bring) live in the
// module hexhunt-video.so, so a run that plays no video never loads them. When the
// module cannot be loaded, every video fails at once with the reason as its error.
#include <memory>
#include <string>
#include <utility>

#include "engine/video/VideoDecoder.h"

namespace hh {

class LazyVideoBackend : public VideoBackend {
public:
    /// The module's entry, which returns a new backend (the caller owns it).
    static constexpr const char* moduleEntry = "hexhunt_video_backend_create";

    /// `moduleFile`: the module's file name, found as SharedModule says.
    explicit LazyVideoBackend(std::string moduleFile = "hexhunt-video.so")
        : moduleFile_(std::move(moduleFile)) {}

    std::unique_ptr<VideoDecoder> Open(const std::string& path) override;
    /// The module is loaded (a video has been opened and it could be).
    bool loaded() const { return backend_ != nullptr; }

private:
    std::string moduleFile_;
    std::unique_ptr<VideoBackend> backend_;
    bool tried_ = false;
    std::string loadError_;
};

}  // namespace hh
