#pragma once
// The sounds of the game. Until the sound set exists this only records what it
// was asked to play.
#include <string>

#include "engine/core/Component.h"

namespace hh {

class SoundManager : public Component {
public:
    static inline SoundManager* Instance = nullptr;
    SoundManager() { Instance = this; }
    ~SoundManager() override {
        if (Instance == this) Instance = nullptr;
    }
    void SoundLetter();
    void SoundCorrectWord();
    /// How many sounds were asked for (tests).
    int requests = 0;
    std::string lastRequest;

private:
    void Asked(const char* sound);
};

}  // namespace hh
