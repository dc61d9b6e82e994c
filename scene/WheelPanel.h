#pragma once
// The reward wheel screen: eight sectors of rewards, the pointer, the spin button
// and the spins left. The wheel issue makes it turn.
namespace hh {

struct GameContext;

class WheelPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
