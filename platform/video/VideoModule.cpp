// The entry of the module hexhunt-video.so (LazyVideoBackend loads it at the first video).
#include "platform/video/FfmpegVideoBackend.h"

extern "C" __attribute__((visibility("default"))) hh::VideoBackend* hexhunt_video_backend_create() {
    return new hh::FfmpegVideoBackend();
}
