/*
 * The first Open tries to load the module and the outcome is kept: later calls go straight to the
 * backend, or each get an UnavailableVideo with the stored reason.
 */
#include "platform/video/LazyVideoBackend.h"

#include "engine/core/Log.h"
#include "platform/device/SharedModule.h"
#include "platform/video/UnavailableVideo.h"

namespace hh {

std::unique_ptr<VideoDecoder> LazyVideoBackend::Open(const std::string& path) {
    if (!tried_) {
        // Set before loading, so a failure is neither retried nor logged again.
        tried_ = true;
        void* entry = SharedModule::Entry(moduleFile_, moduleEntry, loadError_);
        if (entry) backend_.reset(reinterpret_cast<VideoBackend* (*)()>(entry)());
        if (!backend_) Log::Error("LazyVideoBackend", "videos cannot be played: " + loadError_);
    }
    if (backend_) return backend_->Open(path);
    return std::make_unique<UnavailableVideo>("videos cannot be played: " + loadError_);
}

}  // namespace hh
