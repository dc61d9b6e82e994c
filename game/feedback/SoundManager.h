/*
 * Holds the references and clips that the audio code works with, wired from outside through public
 * fields. Each named effect method hands its clip to PlaySound, so the on/off check and the volume
 * rule live in one place. The Set methods apply a state, and the Change methods flip and store it
 * as well.
 */
#pragma once
// The game's sound effects and music, and the two switches (effects on/off, music
// on/off) with every icon and caption that shows them. The music fades down while
// a level screen is open.
#include <array>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace hh {

// Only references to these two are held here, so declaring them is enough; the .cpp includes what
// it calls.
class AnalyticsManager;
class LanguageSetterText;

class SoundManager : public Component {
public:
    static constexpr InstanceHandle<SoundManager> Instance{};
    // Two sources, so that switching the effects off leaves the music alone.
    Ref<AudioSource> soundSource, musicSource;
    Ref<Animation> musicSourceVolumeAnim;
    ClipRef musicSourceVolumeDown, musicSourceVolumeUp;
    AudioClipRef soundSpin, soundLetter, soundBack, soundClick, soundBuy, soundProduct,
        soundNotification, soundNotificationError, soundWin, soundLose, soundCorrectWord;
    // Every widget in a list gets the same sprite, so several screens can show one switch.
    std::vector<Ref<Image>> soundImages, soundImageWoodens, musicImages, musicImageWoodens;
    std::array<Sprite, 2> soundSprites, soundSpriteWoodens, musicSprites,
        musicSpriteWoodens;  // [0] off, [1] on
    std::vector<Ref<LanguageSetterText>> soundTexts, musicTexts;
    Ref<AnalyticsManager> analyticsManager;

    SoundManager();
    ~SoundManager() override;
    void Awake() override;

    // Does nothing for an empty clip or while effects are off, so callers need not check first.
    void PlaySound(const AudioClipRef& clip);
    void SoundLetter() { PlaySound(soundLetter); }
    void SoundCorrectWord() { PlaySound(soundCorrectWord); }
    void SoundClick() { PlaySound(soundClick); }
    void SoundBack() { PlaySound(soundBack); }
    void SoundBuy() { PlaySound(soundBuy); }
    void SoundNotifError() { PlaySound(soundNotificationError); }
    void SoundNotif() { PlaySound(soundNotification); }
    void SoundSpin() { PlaySound(soundSpin); }
    void SoundWin() { PlaySound(soundWin); }
    void SoundLose() { PlaySound(soundLose); }
    void SoundProduct() { PlaySound(soundProduct); }

    bool isSoundEnabled() const;
    // The state is 1 for on, as in the profile; this one and SetMusicState change the source and
    // widgets without storing anything.
    void SetSoundState(int state);
    void SetMusicState(int state);
    void ChangeSoundState();
    void ChangeMusicState();
    void SetMusicVolume(bool isDown);

private:
    static void ShowState(int state, const std::vector<Ref<Image>>& images,
                          const std::array<Sprite, 2>& sprites,
                          const std::vector<Ref<Image>>& woodens,
                          const std::array<Sprite, 2>& woodenSprites,
                          const std::vector<Ref<LanguageSetterText>>& texts, const char* key);
};

}  // namespace hh
