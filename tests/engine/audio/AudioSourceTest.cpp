#include "../SceneFixture.h"
#include "engine/audio/AudioSource.h"

namespace hh::test {

namespace {
/// Keeps a list of voices and what was done to them.
class RecordingAudio : public AudioDevice {
public:
    struct Voice {
        std::string clip;
        float volume;
        bool loop, playing = true, paused = false;
    };
    std::vector<Voice> voices;  // voice id = index + 1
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
AudioClipRef Clip(std::string name) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->samples.assign(4410, 0);
    return c;
}
}  // namespace

TEST_F(SceneTest, AudioSourcePlaysOneShotsOverItsVoiceAndFollowsEnableAndMute) {
    RecordingAudio audio;
    scene.SetAudio(&audio);
    auto* src = scene.Add(GameObject::Create("music"))->AddComponent<AudioSource>();
    src->clip = Clip("loop");
    src->loop = true;
    src->setVolume(0.8f);
    src->Play();
    src->PlayOneShot(Clip("click"), 0.5f);
    ASSERT_EQ(audio.voices.size(), 2u);
    EXPECT_TRUE(audio.voices[0].loop);
    EXPECT_FLOAT_EQ(audio.voices[1].volume, 0.4f);
    EXPECT_TRUE(src->isPlaying());
    src->Pause();
    EXPECT_TRUE(audio.voices[0].paused);
    src->UnPause();
    EXPECT_FALSE(audio.voices[0].paused);
    src->setMute(true);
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
