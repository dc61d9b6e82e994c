/*
 * Plays clips through SdlAudio on SDL's dummy device, so no sound hardware is needed. One test
 * follows voice numbers through play, stop and reuse; the other measures the mixed output through
 * a post-mix hook. In both, the inner block destroys the SdlAudio before SDL_Quit runs.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <cstdlib>

#include "platform/sdl/SdlAudio.h"

namespace hh::test {

TEST(SdlAudio, PlaysAndStopsVoicesOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    {
        SdlAudio audio;  // SDL_AUDIODRIVER=dummy in the test environment
        ASSERT_TRUE(audio.ok());
        auto clip = std::make_shared<AudioClip>();
        clip->name = "tone";
        clip->sampleRate = 22050;
        clip->channels = 1;
        clip->samples.assign(22050, 1000);  // one second
        int v = audio.Play(clip, 0.5f, false);
        ASSERT_NE(v, 0);
        EXPECT_TRUE(audio.IsPlaying(v));
        audio.Stop(v);
        EXPECT_FALSE(audio.IsPlaying(v));
        int again = audio.Play(clip, 1.0f, true);
        EXPECT_NE(again, v) << "a reused channel is a new voice";
        EXPECT_FALSE(audio.IsPlaying(v));
        // Zero stands for no voice, which is why the successful plays are checked against it.
        EXPECT_EQ(audio.Play(nullptr, 1, false), 0);
    }
    SDL_Quit();
}

namespace {
// Atomic because the mixer calls the hook on its audio thread while the test reads the value.
std::atomic<int> loudest{0};
void MeasureLoudest(void*, Uint8* stream, int bytes) {
    auto* samples = reinterpret_cast<const Sint16*>(stream);
    int peak = loudest.load();
    // The stream is 16-bit samples, two bytes each, so the count is half the bytes.
    for (int i = 0; i < bytes / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
    loudest = peak;
}
}  // namespace

TEST(SdlAudio, FourLoudSoundsTogetherMixWithoutClipping) {
    // The loudest of the shipped sounds peak a little under 19500 of 32767.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    {
        SdlAudio audio;
        ASSERT_TRUE(audio.ok());
        auto clip = std::make_shared<AudioClip>();
        clip->name = "loud";
        clip->sampleRate = 44100;
        clip->channels = 1;
        // Four of these add up to 58000, beyond 32767, so they must be scaled down. One alone
        // reaches at most 14500, so a peak above 20000 needs several mixed together.
        clip->samples.assign(44100, 14500);
        loudest = 0;
        Mix_SetPostMix(MeasureLoudest, nullptr);
        for (int i = 0; i < 4; ++i) ASSERT_NE(audio.Play(clip, 1.0f, false), 0);
        // Waits up to 100 times 10 ms, one second, for the first buffer that is not silent.
        for (int wait = 0; wait < 100 && loudest.load() == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Mix_SetPostMix(nullptr, nullptr);
        EXPECT_GT(loudest.load(), 20000) << "the four sound together";
        EXPECT_LT(loudest.load(), 32767) << "and are not cut off at full scale";
    }
    SDL_Quit();
}

}  // namespace hh::test
