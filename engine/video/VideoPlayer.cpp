/*
 * Plays decoded frames against a clock: Update advances it, TakeDueFrames pulls frames from the
 * decoder through a one-frame look-ahead (pending_), and Show uploads the newest due one to a
 * texture. A null decoder_ means nothing is open. ReachEnd and Fail drop the decoder before
 * raising their events, so a handler can call Play at once and get a fresh one.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/TextureStore.h"

namespace hh {

namespace {
constexpr std::string_view fileScheme = "file://";
/// How far the clock may run past the last frame shown while the worker is behind.
constexpr double maxWaitAhead = 0.1;
}  // namespace

std::string VideoPlayer::PathOfUrl(const std::string& u) {
    if (u.starts_with(fileScheme)) return u.substr(fileScheme.size());
    if (u.find("://") != std::string::npos) return {};
    return u;
}

void VideoPlayer::Play() {
    // After Stop, the end or a failure there is no decoder, so Play opens the video anew even for
    // the same URL.
    if (decoder_ && openedUrl_ == url) {
        playing_ = true;
        return;
    }
    if (Open()) playing_ = true;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    decoder_.reset();
    hasPending_ = false;
    clock_ = 0;
}

bool VideoPlayer::Open() {
    decoder_.reset();
    hasPending_ = false;
    clock_ = 0;
    framesShown_ = 0;
    openedUrl_ = url;
    std::string path = PathOfUrl(url);
    if (path.empty()) {
        Fail("not a file URL");
        return false;
    }
    VideoBackend* backend = VideoBackend::Active();
    if (!backend) {
        Fail("no video backend");
        return false;
    }
    decoder_ = backend->Open(path);
    return true;
}

void VideoPlayer::Update() {
    if (!playing_ || !decoder_) return;
    clock_ += Time::unscaledDeltaTime();
    TakeDueFrames();
}

void VideoPlayer::TakeDueFrames() {
    bool due = false;
    for (;;) {
        if (!hasPending_ && !(hasPending_ = decoder_->NextFrame(pending_))) break;
        // A frame that is not due stays in pending_ for a later tick. With frames at 0.00, 0.04
        // and 0.08 and the clock at 0.09, all three are taken but only the last is uploaded, and
        // framesShown_ rises by one.
        if (pending_.time > clock_) break;
        std::swap(shown_, pending_);
        hasPending_ = false;
        due = true;
    }
    if (due) Show(shown_);
    if (hasPending_) return;
    if (!decoder_->finished()) {
        // With the last frame at 2.0 and the clock at 2.5, the clock goes back to 2.1.
        clock_ = std::min(clock_, shown_.time + maxWaitAhead);  // the worker is behind: wait for it
        return;
    }
    if (decoder_->framesDelivered() == 0)
        Fail(decoder_->error().empty() ? "no frames" : decoder_->error());
    else ReachEnd();
}

void VideoPlayer::Show(VideoFrame& frame) {
    ++framesShown_;
    Scene* s = scene();
    if (!s) return;
    TextureStore& store = s->textures();
    // The texture is reused while the frame size stays the same; a new size or a refused Replace
    // makes a new one.
    if (!texture_ || frame.width != textureWidth_ || frame.height != textureHeight_ ||
        !store.Replace(texture_, frame.pixels)) {
        store.Release(texture_);
        texture_ = store.Create(frame.width, frame.height, frame.pixels);
        textureWidth_ = frame.width;
        textureHeight_ = frame.height;
    }
    if (RawImage* image = targetImage.get())
        image->SetTexture(texture_, textureWidth_, textureHeight_);
}

void VideoPlayer::ReachEnd() {
    if (!decoder_->error().empty())
        Log::Error("VideoPlayer", openedUrl_ + ": " + decoder_->error());
    playing_ = false;
    decoder_.reset();
    loopPointReached.Invoke(this);
    // A handler may have started another video already.
    if (isLooping && !decoder_ && Open()) playing_ = true;
}

void VideoPlayer::Fail(const std::string& reason) {
    playing_ = false;
    decoder_.reset();
    errorReceived.Invoke(this, reason);
}

void VideoPlayer::OnDisable() { playing_ = false; }

void VideoPlayer::OnDestroy() {
    decoder_.reset();
    // The image is cleared only if it still shows this player's texture, and before that texture
    // is released.
    if (RawImage* image = targetImage.get(); image && image->texture == texture_)
        image->SetTexture(0, 0, 0);
    if (Scene* s = scene(); s && texture_) s->textures().Release(texture_);
    texture_ = 0;
}

}  // namespace hh
