/*
 * Applies the two stored switches to the audio sources and to the widgets that show them. Awake
 * reads both from the profile; a press goes through ChangeSoundState or ChangeMusicState, which
 * store the new value and then apply it with the matching Set method. Effects pass through
 * PlaySound, which is silent while the effects source is disabled.
 */
#include "game/feedback/SoundManager.h"

#include "engine/core/GameObject.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/localization/LanguageSetterText.h"
#include "game/state/Profile.h"

namespace hh {

SoundManager::SoundManager() { Instance.Register(this); }
SoundManager::~SoundManager() { Instance.Forget(this); }

void SoundManager::Awake() {
    Instance.Register(this);
    SetSoundState(Profile::sound_enabled());
    SetMusicState(Profile::music_enabled());
}

// The source itself holds the answer, so a missing source counts as off.
bool SoundManager::isSoundEnabled() const {
    AudioSource* s = soundSource.get();
    return s && s->isActiveAndEnabled();
}

void SoundManager::PlaySound(const AudioClipRef& clip) {
    AudioSource* s = soundSource.get();
    // isSoundEnabled is false for a null source, so s can be used below this line.
    if (!isSoundEnabled() || !clip) return;
    // The volume is set before each play because the effects share one source: after the
    // correct-word clip leaves it at 0.5, the next clip puts it back to 1.
    s->setVolume(clip == soundCorrectWord ? 0.5f : 1.0f);
    s->PlayOneShot(clip);
}

void SoundManager::ShowState(int state, const std::vector<Ref<Image>>& images,
                             const std::array<Sprite, 2>& sprites,
                             const std::vector<Ref<Image>>& woodens,
                             const std::array<Sprite, 2>& woodenSprites,
                             const std::vector<Ref<LanguageSetterText>>& texts, const char* key) {
    // Only 1 selects the "on" sprites; another value shows "off". Empty references in the lists
    // are skipped.
    size_t i = state == 1 ? 1 : 0;
    for (auto& r : images)
        if (Image* img = r.get()) img->sprite = sprites[i];
    for (auto& r : woodens)
        if (Image* img = r.get()) img->sprite = woodenSprites[i];
    for (auto& r : texts)
        if (LanguageSetterText* t = r.get()) t->SetKey(key);
}

void SoundManager::SetSoundState(int state) {
    if (AudioSource* s = soundSource.get()) s->setEnabled(state == 1);
    ShowState(state, soundImages, soundSprites, soundImageWoodens, soundSpriteWoodens, soundTexts,
              state == 1 ? "u_sound_on" : "u_sound_off");
}

void SoundManager::SetMusicState(int state) {
    if (AudioSource* m = musicSource.get()) {
        if (state == 1) {
            if (m->isPlaying()) m->UnPause();
            else m->Play();
        } else {
            m->Pause();
        }
    }
    ShowState(state, musicImages, musicSprites, musicImageWoodens, musicSpriteWoodens, musicTexts,
              state == 1 ? "u_music_on" : "u_music_off");
}

void SoundManager::ChangeSoundState() {
    bool on = Profile::sound_enabled() != 0;
    if (AnalyticsManager* a = analyticsManager.get())
        a->LogEvent(on ? "pressed_sound_on" : "pressed_sound_off");
    // A stored 1 becomes 0, and 0 becomes 1. SetSoundState does not write the profile, so the
    // value is stored here.
    int state = on ? 0 : 1;
    Profile::setSound_enabled(state);
    SetSoundState(state);
}

void SoundManager::ChangeMusicState() {
    bool on = Profile::music_enabled() != 0;
    if (AnalyticsManager* a = analyticsManager.get())
        a->LogEvent(on ? "pressed_music_off" : "pressed_music_on");
    int state = on ? 0 : 1;
    Profile::setMusic_enabled(state);
    SetMusicState(state);
}

// Only plays a clip on the volume animation; the music switch and its stored value stay as they
// are.
void SoundManager::SetMusicVolume(bool isDown) {
    Animation* a = musicSourceVolumeAnim.get();
    ClipRef clip = isDown ? musicSourceVolumeDown : musicSourceVolumeUp;
    if (a && clip) a->Play(clip);  // a missing clip is ignored
}

}  // namespace hh
