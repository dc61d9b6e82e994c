#pragma once
// The market screen: the passes and hints tabs, the chosen goods with the price of one
// (the content's prices), the counter whose plus and minus repeat while held, the total
// and the buy button, all bound to the `Market` component. Its back button returns to
// the screen it was opened from.
namespace hh {

struct GameContext;

class MarketPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
