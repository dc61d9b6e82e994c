#pragma once
// The reward wheel screen: eight sectors of rewards, the pointer, the spin button
// and the spins left. Nothing turns the wheel yet: its spin button only logs.
namespace hh {

struct GameContext;

class WheelPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
