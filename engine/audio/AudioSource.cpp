/*
 * Plays one replaceable main voice plus overlapping one-shots through the scene's audio device. A
 * voice_ of 0 means no main voice was started, and the device is looked up on each call instead of
 * being stored. Disabling the source stops everything it started.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace hh {

bool AudioSource::Playable() const {
    return enabled() && gameObject() && gameObject()->activeInHierarchy();
}

AudioDevice* AudioSource::Device() const {
    Scene* s = scene();
    return s ? s->audio() : nullptr;
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (AudioDevice* d = Device(); d && voice_) d->SetVolume(voice_, mute_ ? 0 : volume_);
}

void AudioSource::setMute(bool m) {
    mute_ = m;
    // Muting only silences the main voice, which keeps running, so unmuting picks it up further
    // along.
    if (AudioDevice* d = Device(); d && voice_) d->SetVolume(voice_, mute_ ? 0 : volume_);
}

void AudioSource::Play() {
    AudioDevice* d = Device();
    if (!d || !clip || !Playable()) return;
    if (voice_) d->Stop(voice_);
    voice_ = d->Play(clip, mute_ ? 0 : volume_, loop);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    AudioDevice* d = Device();
    // Unlike the main voice, a one-shot asked for while muted is dropped, not started at zero
    // volume.
    if (!d || !oneShot || !Playable() || mute_) return;
    // Finished voices are forgotten here, so the list does not grow with every sound played.
    std::erase_if(oneShots_, [d](int v) { return !d->IsPlaying(v); });
    // The product is clamped, so volume 0.5 with scale 3 plays at 1. Id 0 means nothing started
    // and is not kept.
    if (int v = d->Play(oneShot, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), false))
        oneShots_.push_back(v);
}

void AudioSource::Pause() {
    if (AudioDevice* d = Device(); d && voice_) d->Pause(voice_);
}

void AudioSource::UnPause() {
    if (AudioDevice* d = Device(); d && voice_) d->Resume(voice_);
}

void AudioSource::Stop() {
    AudioDevice* d = Device();
    if (!d) return;
    if (voice_) d->Stop(voice_);
    voice_ = 0;
    for (int v : oneShots_) d->Stop(v);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    AudioDevice* d = Device();
    return d && voice_ && d->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    // Runs on every enable, not just the first, so such a source starts its clip again each time
    // it comes back.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace hh
