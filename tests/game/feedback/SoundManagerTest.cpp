/*
 * Drives a SoundManager through its public calls and checks what reaches a recording audio device,
 * the saved profile, the caption, the icon and the analytics log. The fixture builds one small
 * scene, wires each part into the manager by hand and runs a frame, so the music voice already
 * exists when a test body starts. Each sound that gets through adds a voice to audio.voices, and
 * the tests read that list by position. Looping voices count as music and the others as effects.
 */
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageSetterText.h"
#include "game/state/Profile.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {
class SoundTest : public SceneTest {
protected:
    FreshProfile profile;  // set up before anything below reads the profile
    SoundTest() {
        scene.SetAudio(&audio);
        auto root = GameObject::Create("Audio");
        effects = root->AddChild("Effects")->AddComponent<AudioSource>();
        music = root->AddChild("Music")->AddComponent<AudioSource>();
        music->clip = SilentClip("music");
        // The loop flag is also what EffectsPlayed uses to tell the music voice from effects, so
        // an effect that looped would drop out of its list.
        music->loop = true;
        manager = root->AddComponent<SoundManager>();
        manager->soundSource = effects;
        manager->musicSource = music;
        manager->analyticsManager = analytics = root->AddComponent<AnalyticsManager>();
        // names and slots are paired by index: names[1], "correct", goes to soundCorrectWord. A
        // new effect needs an entry at the same place in both arrays and a higher bound in the
        // loop that fills them.
        const char* names[] = {"letter", "correct", "click", "back", "buy", "product",
                               "notif",  "error",   "spin",  "win",  "lose"};
        AudioClipRef* slots[] = {&manager->soundLetter,       &manager->soundCorrectWord,
                                 &manager->soundClick,        &manager->soundBack,
                                 &manager->soundBuy,          &manager->soundProduct,
                                 &manager->soundNotification, &manager->soundNotificationError,
                                 &manager->soundSpin,         &manager->soundWin,
                                 &manager->soundLose};
        for (int i = 0; i < 11; ++i) *slots[i] = SilentClip(names[i]);
        GameObject* caption = root->AddChild("SoundCaption");
        caption->AddComponent<Text>();
        manager->soundTexts.emplace_back(caption->AddComponent<LanguageSetterText>());
        GameObject* icon = root->AddChild("SoundIcon");
        manager->soundImages.emplace_back(icon->AddComponent<Image>());
        // The index follows the switch: sprite 0 is the one expected while sound is off.
        manager->soundSprites = {Sprite::Circle(), Sprite::MakeIcon(Icon::Sound)};
        auto* fades = root->AddComponent<Animation>();
        manager->musicSourceVolumeAnim = fades;
        AnimationClip down;
        down.name = "down";
        // The volume falls from 1 at the start to 0.2 after half a second. Only this down clip is
        // assigned, which the fade test relies on when it asks for the way back up.
        down.Curve("Music", AnimProperty::Volume, AnimationCurve::Linear(0, 1, 0.5f, 0.2f));
        manager->musicSourceVolumeDown = std::make_shared<const AnimationClip>(std::move(down));
        scene.Add(std::move(root));
        Step();
    }
    // Calls run in the same order as the names array, and the last one hands the spin clip
    // straight to PlaySound. A full pass with sound on therefore gives twelve voices, with "spin"
    // both ninth and last.
    void PlayAll() {
        manager->SoundLetter();
        manager->SoundCorrectWord();
        manager->SoundClick();
        manager->SoundBack();
        manager->SoundBuy();
        manager->SoundProduct();
        manager->SoundNotif();
        manager->SoundNotifError();
        manager->SoundSpin();
        manager->SoundWin();
        manager->SoundLose();
        manager->PlaySound(manager->soundSpin);
    }
    std::vector<std::string> EffectsPlayed() const {
        std::vector<std::string> names;
        for (auto& v : audio.voices)
            if (!v.loop) names.push_back(v.clip);
        return names;
    }
    AudioSource *effects, *music;
    SoundManager* manager;
    AnalyticsManager* analytics;
};
}  // namespace

TEST_F(SoundTest, EveryEffectPlaysItsClipAndTheCorrectWordAtHalfVolume) {
    EXPECT_TRUE(manager->isSoundEnabled()) << "a new player has sound on";
    PlayAll();
    EXPECT_EQ(EffectsPlayed(),
              (std::vector<std::string>{"letter", "correct", "click", "back", "buy", "product",
                                        "notif", "error", "spin", "win", "lose", "spin"}));
    // Voice 0 is the music and voice 1 the letter, so the correct word is voice 2 and the click
    // voice 3. Checking the click shows that the half volume does not stick to the shared effects
    // source.
    EXPECT_FLOAT_EQ(audio.voices[2].volume, 0.5f) << "the correct word (after the music voice)";
    EXPECT_FLOAT_EQ(audio.voices[3].volume, 1.0f) << "the next effect is at full volume again";
}

TEST_F(SoundTest, TheSwitchesBlockAndLetThroughExactlyWhatTheyShould) {
    manager->ChangeSoundState();  // on -> off
    EXPECT_EQ(analytics->logged.back(), "pressed_sound_on");
    EXPECT_EQ(Profile::sound_enabled(), 0);
    EXPECT_EQ(manager->soundTexts[0]->text->text(), "Sound: Off");
    EXPECT_EQ(manager->soundImages[0]->sprite, manager->soundSprites[0]);
    // A dropped effect must not create a voice at all, not even a silent one, so comparing the
    // list's size is enough.
    size_t before = audio.voices.size();
    PlayAll();
    EXPECT_EQ(audio.voices.size(), before) << "with sound off every effect is dropped";
    manager->ChangeSoundState();  // back on, no restart needed
    manager->SoundClick();
    EXPECT_EQ(audio.voices.back().clip, "click");
    EXPECT_EQ(manager->soundTexts[0]->text->text(), "Sound: On");

    ASSERT_FALSE(audio.voices.empty());
    EXPECT_EQ(audio.voices[0].clip, "music") << "the music started with the manager";
    // The checks stay on voice 0 throughout: switching music off has to pause that voice, and
    // switching it on has to clear the same pause flag.
    manager->ChangeMusicState();  // on -> off
    EXPECT_EQ(analytics->logged.back(), "pressed_music_off");
    EXPECT_TRUE(audio.voices[0].paused);
    manager->ChangeMusicState();
    EXPECT_FALSE(audio.voices[0].paused) << "resumed, not restarted";
    EXPECT_EQ(analytics->logged.back(), "pressed_music_on");
}

TEST_F(SoundTest, TheMusicFadesDownOnALevelScreen) {
    manager->SetMusicVolume(true);
    // Forty frames have to cover the half-second clip, after which the volume rests on the curve's
    // last value.
    Step(40);
    EXPECT_NEAR(music->volume(), 0.2f, 0.01f);
    manager->SetMusicVolume(false);  // no up clip here: ignored
    Step(5);
    EXPECT_NEAR(music->volume(), 0.2f, 0.01f);
}

}  // namespace hh::test
