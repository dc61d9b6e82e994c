#pragma once
// The promotion card of the main menu: a video of another of the maker's apps where the
// name's honeycomb is, with a title above it and a pill that invites a tap. It starts
// hidden; the cross-promotion manager (on the root) switches it in for the honeycomb once
// every video is in the cache. A tap anywhere on the card opens the promoted app.
namespace hh {

struct GameContext;

class PromoPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
