#pragma once
// The market screen: hints and passes for diamonds at the content's prices, and
// diamonds from a video. The market issue gives it its tabs, counter and purchase.
namespace hh {

struct GameContext;

class MarketPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
