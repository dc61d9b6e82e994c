#pragma once
// The engine's video player: plays the file a "file://" URL names into a RawImage,
// frame by frame as its clock passes the frames' times, and says when the video has
// reached its end or could not be played. Decoding runs on the backend's worker
// (VideoBackend); this component only takes the frames that are due, on the main loop.
//
// The clock runs in unscaled time, so a slowed game does not slow a video. When the
// worker is behind, the clock waits for it instead of skipping ahead, so a frame is
// never shown before the one it follows. Hiding the player pauses it; Play resumes.
// Videos play without sound.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDecoder.h"

namespace hh {

class VideoPlayer : public Component {
public:
    /// "file://" and a path, or a plain path. Another URL plays from its start at the next Play.
    std::string url;
    bool isLooping = false;
    /// Shows the frames; the texture it is given belongs to the player.
    Ref<RawImage> targetImage;

    /// The end of the video was reached (before a looping player starts it again).
    Event<VideoPlayer*> loopPointReached;
    /// The video could not be played: not a file URL, no backend, or not a video at all.
    Event<VideoPlayer*, const std::string&> errorReceived;

    /// Starts the URL from its beginning, or resumes the one paused.
    void Play();
    void Pause();
    /// Back to the start; the last frame stays on screen.
    void Stop();
    bool isPlaying() const { return playing_; }
    /// Seconds into the video; frames shown since the URL was opened.
    double time() const { return clock_; }
    int framesShown() const { return framesShown_; }

    /// The path a URL names, or empty when it is not a file URL.
    static std::string PathOfUrl(const std::string& url);

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Open();
    void TakeDueFrames();
    void Show(VideoFrame& frame);
    void ReachEnd();
    void Fail(const std::string& reason);

    std::unique_ptr<VideoDecoder> decoder_;
    std::string openedUrl_;
    VideoFrame pending_, shown_;
    bool hasPending_ = false, playing_ = false;
    double clock_ = 0;
    int framesShown_ = 0;
    TextureId texture_ = 0;
    int textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace hh
