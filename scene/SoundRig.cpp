/*
 * Assembles the Audio object under the given parent and returns the SoundManager that plays
 * through it. Effects and music get separate sources, so a music fade leaves the effects' volume
 * alone. The clips are all requested during Build, before the manager is handed back.
 */
#include "scene/SoundRig.h"

#include "engine/anim/Animation.h"
#include "engine/app/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/feedback/SoundManager.h"

namespace hh {

// The browser build ships its sounds as Ogg Vorbis (a tenth of the download); the desktop's are
// WAV.
#ifndef HEXHUNT_SOUND_EXTENSION
#define HEXHUNT_SOUND_EXTENSION ".wav"
#endif

namespace {
// With the default extension, "click" becomes audio/click.wav under the resource path.
AudioClipRef Clip(const char* name) {
    return AudioClips::Load(
        Resources::Path(std::string("audio/") + name + HEXHUNT_SOUND_EXTENSION));
}

// The curve finds its target by the child name "Music", seen from the object that carries the
// Animation. Renaming that child in Build would leave the fade without a source to move.
ClipRef Fade(const char* name, float from, float to) {
    AnimationClip c;
    c.name = name;
    c.Curve("Music", AnimProperty::Volume, AnimationCurve::EaseInOut(0, from, 0.8f, to));
    return std::make_shared<const AnimationClip>(std::move(c));
}
}  // namespace

SoundManager* SoundRig::Build(GameObject* parent) {
    GameObject* rig = parent->AddChild("Audio");
    rig->transform().setIsRect(false);
    auto* effects = rig->AddChild("Effects")->AddComponent<AudioSource>();
    GameObject* musicObject = rig->AddChild("Music");
    auto* music = musicObject->AddComponent<AudioSource>();
    music->clip = Clip("music");
    music->loop = true;
    music->setVolume(0.6f);
    auto* manager = rig->AddComponent<SoundManager>();
    manager->soundSource = effects;
    manager->musicSource = music;
    manager->musicSourceVolumeAnim = rig->AddComponent<Animation>();
    // The fades run between 0.6, the starting volume set above, and 0.2; change these together, or
    // the music jumps when a fade starts.
    manager->musicSourceVolumeDown = Fade("musicDown", 0.6f, 0.2f);
    manager->musicSourceVolumeUp = Fade("musicUp", 0.2f, 0.6f);
    manager->soundLetter = Clip("letter");
    manager->soundCorrectWord = Clip("correct_word");
    manager->soundClick = Clip("click");
    manager->soundBack = Clip("back");
    manager->soundBuy = Clip("buy");
    manager->soundProduct = Clip("product");
    manager->soundNotification = Clip("notification");
    manager->soundNotificationError = Clip("notification_error");
    manager->soundSpin = Clip("spin");
    manager->soundWin = Clip("win");
    manager->soundLose = Clip("lose");
    manager->analyticsManager = rig->AddComponent<AnalyticsManager>();
    return manager;
}

}  // namespace hh
