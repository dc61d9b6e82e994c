#include "game/feedback/SoundManager.h"

#include "game/app/UtilScript.h"

namespace hh {

void SoundManager::Asked(const char* sound) {
    ++requests;
    lastRequest = sound;
    UtilScript::Log("SoundManager", std::string(sound) + " (no sound set yet)");
}

void SoundManager::SoundLetter() { Asked("SoundLetter"); }
void SoundManager::SoundCorrectWord() { Asked("SoundCorrectWord"); }

}  // namespace hh
