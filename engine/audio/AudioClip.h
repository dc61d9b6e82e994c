#pragma once
// Sound data as 16-bit PCM, shared by the sources that play it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Session.h"

namespace hh {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved
    float length() const {
        return sampleRate > 0 && channels > 0 ? float(samples.size()) / float(sampleRate * channels)
                                              : 0;
    }
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Loads sound files into clips; the backend supplies the decoder.
class AudioClips {
public:
    using Loader = std::function<AudioClipRef(const std::string& path)>;
    static void SetLoader(Loader loader) { loading().loader_ = std::move(loader); }
    /// The clip of a file, or null when there is no decoder or the file does not read.
    static AudioClipRef Load(const std::string& path) {
        return loading().loader_ ? loading().loader_(path) : nullptr;
    }

private:
    /// What a session holds of this class.
    struct Loading {
        Loader loader_;
    };
    static Loading& loading() { return Session::Part<Loading>(); }
};

/// What a backend does for sound; the null device plays nothing and reports it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// False when there is no sound output (the game runs silent).
    virtual bool available() const = 0;
    /// Starts a voice; returns its id, or 0 when nothing plays.
    virtual int Play(const AudioClipRef& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    /// Frees what the device keeps for clips that no longer exist.
    virtual void ReleaseUnused() {}
};

}  // namespace hh
