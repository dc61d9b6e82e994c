#pragma once
// The object that plays the game's sounds: the sound manager, an effects source,
// a looping music source, the music fades and the clips from data/audio.
namespace hh {

class GameObject;
class SoundManager;

class SoundRig {
public:
    static SoundManager* Build(GameObject* parent);
};

}  // namespace hh
