#pragma once
// Sound output for machines without it: plays nothing, says so once.
#include "engine/audio/AudioClip.h"

namespace hh {

class NullAudio : public AudioDevice {
public:
    bool available() const override { return false; }
    int Play(const AudioClipRef&, float, bool) override { return 0; }
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }
};

}  // namespace hh
