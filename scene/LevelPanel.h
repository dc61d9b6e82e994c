#pragma once
// The career level screen's frame: the top bar (back, level number, diamonds), the
// question card, the board area, and the hint, pass and map buttons with their
// counts. The career level flow fills it.
namespace hh {

struct GameContext;

class LevelPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
