#pragma once
// The run-time state shared between screens (a static class). This holds what the
// puzzle needs so far: languages, the language in effect, the screen size and the
// letter code; the profile properties join it with the player state.
#include <map>
#include <string>
#include <vector>

namespace hh {

class Global {
public:
    static inline const std::vector<std::string> languages{"en", "tr"};
    static inline std::string defaultClientLanguage = "en";
    /// The language in effect ("en" or "tr").
    static inline std::string tempClientLanguage;
    static inline int screenWidth = 0, screenHeight = 0;
    /// The letter code: number to letter, per language.
    static inline std::map<int, std::string> encodedEN, encodedTR;
    static const char* encodedLettersJSON();

    /// The static initialiser: runs once, at the first use (screen size, letter code).
    static void EnsureInitialized();
    /// Forgets the state so the next use initialises again (tests).
    static void Reset();

private:
    static inline bool initialized_ = false;
};

}  // namespace hh
