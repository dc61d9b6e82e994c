#pragma once
// A video that cannot be decoded at all: finished at once, with the reason as its error.
#include <string>
#include <utility>

#include "engine/video/VideoDecoder.h"

namespace hh {

class UnavailableVideo : public VideoDecoder {
public:
    explicit UnavailableVideo(std::string why) : why_(std::move(why)) {}
    bool NextFrame(VideoFrame&) override { return false; }
    bool finished() const override { return true; }
    std::string error() const override { return why_; }
    int framesDelivered() const override { return 0; }

private:
    std::string why_;
};

}  // namespace hh
