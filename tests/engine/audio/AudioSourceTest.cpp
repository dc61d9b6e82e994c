/*
 * Checks an audio source against a recording device that lists the voices started on it, then
 * against a scene that was given no device. Voice 0 is the looping clip and voice 1 the one-shot,
 * so the indices depend on the order of the two play calls.
 */
#include "engine/audio/AudioSource.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {
AudioClipRef Clip(std::string name) { return SilentClip(name, 4410); }
}  // namespace

TEST_F(SceneTest, AudioSourcePlaysOneShotsOverItsVoiceAndFollowsEnableAndMute) {
    scene.SetAudio(&audio);
    auto* src = scene.Add(GameObject::Create("music"))->AddComponent<AudioSource>();
    src->clip = Clip("loop");
    src->loop = true;
    src->setVolume(0.8f);
    src->Play();
    src->PlayOneShot(Clip("click"), 0.5f);
    ASSERT_EQ(audio.voices.size(), 2u);
    EXPECT_TRUE(audio.voices[0].loop);
    // The one-shot's scale multiplies the source's volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(audio.voices[1].volume, 0.4f);
    EXPECT_TRUE(src->isPlaying());
    src->Pause();
    EXPECT_TRUE(audio.voices[0].paused);
    src->UnPause();
    EXPECT_FALSE(audio.voices[0].paused);
    src->setMute(true);
    // Muting reaches a voice that is already playing, not just later ones.
    EXPECT_FLOAT_EQ(audio.voices[0].volume, 0);
    src->PlayOneShot(Clip("muted"));
    EXPECT_EQ(audio.voices.size(), 2u) << "a muted source plays no one-shot";
    src->setEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_EQ(audio.voices.size(), 2u) << "a disabled source plays nothing";
}

TEST_F(SceneTest, AudioSourceWithoutADeviceIsSilentAndSafe) {
    auto* src = scene.Add(GameObject::Create("sfx"))->AddComponent<AudioSource>();
    src->clip = Clip("x");
    src->Play();
    src->PlayOneShot(src->clip);
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace hh::test
