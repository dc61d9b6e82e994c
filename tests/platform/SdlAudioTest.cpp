/*
 * Plays a clip through SdlAudio without a sound card and checks its voice numbers: non-zero once
 * started, zero for a null clip.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/sdl/SdlAudio.h"

namespace hh::test {

TEST(SdlAudio, PlaysAndStopsVoicesOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    {
        // Lives in an inner block so that it is destroyed before SDL_Quit.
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
        // The old number must stay dead although the looping clip is now playing.
        EXPECT_FALSE(audio.IsPlaying(v));
        EXPECT_EQ(audio.Play(nullptr, 1, false), 0);
    }
    SDL_Quit();
}

}  // namespace hh::test
