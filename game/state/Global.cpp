#include "game/state/Global.h"

#include "engine/core/Screen.h"
#include "game/app/UtilScript.h"
#include "game/puzzle/content/LetterCode.h"
#include "game/state/LetterCodeJson.h"

namespace hh {

const char* Global::encodedLettersJSON() { return kEncodedLettersJSON; }

void Global::EnsureInitialized() {
    if (initialized_) return;
    initialized_ = true;
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    UtilScript::Log("Global", "Width: " + std::to_string(screenWidth) + ", Height: " + std::to_string(screenHeight));
    std::string error;
    if (!LetterCode::Fill(kEncodedLettersJSON, encodedEN, encodedTR, error))
        UtilScript::LogError("Global", "the letter code does not read: " + error);
}

void Global::Reset() {
    initialized_ = false;
    tempClientLanguage.clear();
    encodedEN.clear();
    encodedTR.clear();
}

}  // namespace hh
