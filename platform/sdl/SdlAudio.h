#pragma once
// Sound through SDL_mixer: every voice is a mixer channel; clips are converted to
// the device format once and kept while their clip lives.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace hh {

class SdlAudio : public AudioDevice {
public:
    /// The share of full scale every voice plays at, so that several loud ones mix unclipped.
    static constexpr float headroom = 0.55f;

    /// Opens the audio device; use ok() to learn whether it worked.
    SdlAudio();
    ~SdlAudio() override;
    bool ok() const;

    bool available() const override { return ok(); }
    int Play(const AudioClipRef& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void ReleaseUnused() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hh
