#pragma once
// The drawn pieces of the reward wheel, in reference pixels about the wheel's centre:
// the rim with its lights, the eight sectors (a wedge each, counter-clockwise from the
// top, with the picture of its reward and the amount), the boundaries between them with
// their pegs and trigger areas, the hub, and the fixed pointer over the top with its own
// trigger area. Sector k lies at 45k degrees; the boundary after it, at 45k + 22.5, stands
// for it: the wheel turns counter-clockwise, so once that boundary has passed the pointer
// sector k is the one under it.
#include <array>

#include "engine/core/GameObject.h"
#include "game/state/Profile.h"

namespace hh {

class WheelArtwork {
public:
    static constexpr int sectors = 8;
    static constexpr float sectorDegrees = 360.0f / sectors;
    static constexpr float radius = 310;      // the rim's outer edge
    static constexpr float faceRadius = 288;  // where the sectors end
    /// Where the boundaries' and the pointer's trigger areas meet, from the centre.
    static constexpr float triggerRadius = 262;

    /// The reward of each sector, sector 0 at the top.
    static const std::array<Profile::WheelItem, sectors>& Rewards();
    /// The sectors and the boundaries (each a WheelBoundary with the reward of its
    /// sector and a trigger area), on the turning `wheel`. Only plain shapes turn; the
    /// pictures, amounts and pegs go round upright.
    static void Build(GameObject* wheel);
    /// The still disc under the wheel that casts its shadow; `centreFromTop` is where the
    /// wheel's centre hangs below the screen's top edge.
    static GameObject* Base(GameObject* screen, float centreFromTop);
    /// The still rim over the wheel's edge, with its lights, and the hub over its centre.
    static GameObject* Rim(GameObject* screen, float centreFromTop);
    /// The pointer on `screen`, its tip over the wheel's top, `centreFromTop` being where the
    /// wheel's centre hangs from the screen's top edge; its trigger area is tagged "chooser".
    static GameObject* Pointer(GameObject* screen, float centreFromTop);

private:
    static void Sector(GameObject* holder, int k);
    static void Boundary(GameObject* holder, int k);
};

}  // namespace hh
