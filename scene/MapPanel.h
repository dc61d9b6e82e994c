#pragma once
// The career map screen: the 35 chapters as milestones on a winding trail up a tall
// scroll, banded by the eight sections, the player's marker, the chapter popup, and the
// two hidden buttons the unlock presses: one that keeps touches off the map while it
// plays, one that leads back into the level.
namespace hh {

struct GameContext;

class MapPanel {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
