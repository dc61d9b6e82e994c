#pragma once
// The privacy policy and the terms of service, shipped with the game in both languages:
// each a headed screen with a scrolling column of cards, a heading and its paragraph
// each, back (the button, the back key, a rightward swipe) to where it was opened.
namespace hh {

struct GameContext;

class LegalPagePanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
