#pragma once
// A sound emitter: one main voice (Play, Pause, UnPause, Stop) and any number of
// one-shots over it. A disabled source or a muted one plays nothing.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace hh {

class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void setVolume(float v);
    bool mute() const { return mute_; }
    void setMute(bool m);

    void Play();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioDevice* Device() const;
    /// Enabled on an active object (also while the scene is still waking up).
    bool Playable() const;
    float volume_ = 1;
    bool mute_ = false;
    int voice_ = 0;
    std::vector<int> oneShots_;
};

}  // namespace hh
