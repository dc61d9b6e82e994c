#pragma once
// The reward wheel screen: the heading bar, the wheel of eight rewards under its fixed
// pointer, the spins left and the spin button. It covers whatever lies below it: opened
// from the menu or the out-of-stock popup it is a screen of its own, whose back button
// (and the back key, while it is at rest) leads to where it was opened; brought up over
// the level (every tenth pass) its back button closes it and the level goes on.
namespace hh {

struct GameContext;

class WheelPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
