/*
 * Plays clips on SDL_mixer channels and hands out voice ids that go stale once their channel is
 * reused. Play gets a converted chunk from ChunkFor, starts it on a free channel and packs channel
 * and generation into the id. The other voice calls unpack it through Impl::Channel and leave the
 * mixer alone when it is stale. Without a device Play returns 0, which Channel rejects.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstring>
#include <map>
#include <vector>

#include "engine/core/Log.h"

namespace hh {

namespace {
constexpr int kChannels = 32;
}

struct SdlAudio::Impl {
    bool open = false;
    int frequency = 44100, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        // The chunk points into these samples and does not own them, so they must live as long as
        // it does.
        std::vector<Uint8> data;
        Mix_Chunk* chunk = nullptr;
    };
    // Keyed by address, which a new clip can inherit from a dead one; the expired weak_ptr tells
    // ChunkFor that the entry belongs to the old clip.
    std::map<const AudioClip*, Chunk> chunks;
    // A voice id is channel + 1 plus a generation, so a reused channel is not a stale voice.
    int generation[kChannels] = {};

    Mix_Chunk* ChunkFor(const AudioClipRef& clip) {
        auto it = chunks.find(clip.get());
        if (it != chunks.end() && !it->second.clip.expired()) return it->second.chunk;
        if (it != chunks.end()) {
            // Mix_FreeChunk also stops a channel still playing the chunk, so it comes before the
            // erase that destroys the samples.
            Mix_FreeChunk(it->second.chunk);
            chunks.erase(it);
        }
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip->channels), clip->sampleRate, format,
                              Uint8(channels), frequency) < 0)
            return nullptr;
        Chunk c;
        c.clip = clip;
        size_t bytes = clip->samples.size() * sizeof(int16_t);
        // SDL converts in place and may need len_mult times the source size on the way; the buffer
        // is cut to the final length afterwards.
        c.data.resize(bytes * size_t(std::max(1, cvt.len_mult)));
        std::memcpy(c.data.data(), clip->samples.data(), bytes);
        cvt.buf = c.data.data();
        cvt.len = int(bytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
        c.data.resize(size_t(cvt.needed ? cvt.len_cvt : int(bytes)));
        c.chunk = Mix_QuickLoad_RAW(c.data.data(), Uint32(c.data.size()));
        Mix_Chunk* result = c.chunk;
        // Moving the vector keeps its buffer, so the chunk's pointer into it stays valid.
        chunks[clip.get()] = std::move(c);
        return result;
    }
    int Channel(int voice) const {
        if (voice <= 0) return -1;
        // Generation 2 on channel 5 gives voice 2 * 32 + 5 + 1 = 70; here 69 % 32 = 5 and 69 / 32
        // = 2. After the next Play on channel 5 its generation is 3, and 70 yields -1.
        int ch = (voice - 1) % kChannels, gen = (voice - 1) / kChannels;
        return generation[ch] == gen ? ch : -1;
    }
};

SdlAudio::SdlAudio() : impl_(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info("SdlAudio",
                  std::string("no audio device, the game runs silent (") + SDL_GetError() + ")");
        return;
    }
    // The device may open with other settings than those asked for, and ChunkFor converts to
    // these.
    Mix_QuerySpec(&impl_->frequency, &impl_->format, &impl_->channels);
    Mix_AllocateChannels(kChannels);
    // The music, a found word, its praise and a letter often sound together: each at
    // this share of full scale, their peaks add up without clipping.
    Mix_MasterVolume(int(headroom * MIX_MAX_VOLUME));
    impl_->open = true;
}

SdlAudio::~SdlAudio() {
    if (!impl_->open) return;
    Mix_HaltChannel(-1);
    for (auto& [k, c] : impl_->chunks) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
}

bool SdlAudio::ok() const { return impl_->open; }

int SdlAudio::Play(const AudioClipRef& clip, float volume, bool loop) {
    if (!impl_->open || !clip || clip->samples.empty()) return 0;
    Mix_Chunk* chunk = impl_->ChunkFor(clip);
    if (!chunk) return 0;
    // With all 32 channels busy this returns -1 and the new sound is dropped; no playing voice is
    // cut off.
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) return 0;
    // A channel keeps the volume of its last sound, so it is set on every Play.
    Mix_Volume(ch, int(volume * MIX_MAX_VOLUME));
    int gen = ++impl_->generation[ch];
    return gen * kChannels + ch + 1;
}

void SdlAudio::Stop(int voice) {
    if (int ch = impl_->Channel(voice); ch >= 0) Mix_HaltChannel(ch);
}
void SdlAudio::Pause(int voice) {
    if (int ch = impl_->Channel(voice); ch >= 0) Mix_Pause(ch);
}
void SdlAudio::Resume(int voice) {
    if (int ch = impl_->Channel(voice); ch >= 0) Mix_Resume(ch);
}
void SdlAudio::SetVolume(int voice, float volume) {
    if (int ch = impl_->Channel(voice); ch >= 0) Mix_Volume(ch, int(volume * MIX_MAX_VOLUME));
}
void SdlAudio::ReleaseUnused() {
    for (auto it = impl_->chunks.begin(); it != impl_->chunks.end();) {
        if (it->second.clip.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = impl_->chunks.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlAudio::IsPlaying(int voice) const {
    int ch = impl_->Channel(voice);
    // A paused voice still counts as playing.
    return ch >= 0 && Mix_Playing(ch);
}

}  // namespace hh
