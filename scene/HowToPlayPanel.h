#pragma once
// How to play, over the settings: three short cards (drag across touching tiles, the
// boxes of a word, hints and passes) and the button that plays the tutorial again. The
// panel fits its texts each time it is shown.
namespace hh {

class GameObject;

class HowToPlayPanel {
public:
    /// Builds the hidden panel over `screen`; returns it.
    static GameObject* Build(GameObject* screen);
};

}  // namespace hh
