#pragma once
// The career map screen: the eight sections with their levels, finished, current or
// locked. The career map with its chapters and milestones replaces the list.
namespace hh {

struct GameContext;

class MapPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
