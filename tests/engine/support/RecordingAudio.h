#pragma once
// An audio device for tests that plays nothing and keeps a record of every voice.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace hh::test {

/// Records every voice: which clip, at what volume, and what became of it.
class RecordingAudio : public AudioDevice {
public:
    struct Voice {
        std::string clip;
        float volume;
        bool loop, playing = true, paused = false;
    };
    std::vector<Voice> voices;
    bool available() const override { return true; }
    int Play(const AudioClipRef& clip, float volume, bool loop) override {
        voices.push_back({clip->name, volume, loop});
        return int(voices.size());
    }
    void Stop(int v) override { voices[size_t(v - 1)].playing = false; }
    void Pause(int v) override { voices[size_t(v - 1)].paused = true; }
    void Resume(int v) override { voices[size_t(v - 1)].paused = false; }
    void SetVolume(int v, float vol) override { voices[size_t(v - 1)].volume = vol; }
    bool IsPlaying(int v) const override { return voices[size_t(v - 1)].playing; }
};

/// Silence (a tenth of a second by default) under a name the recorder reports.
inline AudioClipRef SilentClip(const std::string& name, size_t samples = 2205) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples.assign(samples, 0);
    return c;
}

}  // namespace hh::test
