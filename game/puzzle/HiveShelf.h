#pragma once
// Where the waiting hives of a level wait: beside the hives that will be in play
// while they wait, inside the hive area, smaller, never over a tile in play and
// never off the screen. Waiting hives are built before the hive in play, so the
// footprints are worked out from the level's content, by the same centring and
// scaling that HivePattern applies when a hive is built.
//
// Rectangles are in the space of the shelf's object, the hives' spawn point.
#include <functional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "game/content/ContentRecords.h"

namespace hh {

class HivePattern;

class HiveShelf : public Component {
public:
    // ---- editor values ----
    Ref<GameObject> area;                                   // where hives may lie
    std::function<Vec2(int row, int column)> tilePosition;  // a tile's place in its hive
    Vec2 tileSize{110, 95};
    float gap = 16;  // between a waiting hive and the hives in play, and between waiting hives
    float maxScale = 0.55f;  // the largest local scale of a waiting hive
    float slideSeconds = 0.45f;

    /// Plans where each hive of a level waits (hives in play order).
    void Plan(const std::vector<HiveContent>& hives);
    /// Gives a waiting hive its slide to its place and its way back into play.
    void Place(HivePattern& hive, int index) const;

    /// The tiles' rectangle of hive `index` in play, and where it waits.
    Rect InPlayFootprint(int index) const;
    Rect WaitingFootprint(int index) const;
    /// The hive area in the shelf's space.
    Rect AreaRect() const;

private:
    struct Hive {
        Vec2 position;    // the hive's position in play
        float scale = 1;  // its scale in play
        Rect bounds;      // its tiles around its own origin, unscaled
        Vec2 waitingPosition;
        float waitingScale = 1;
    };
    Hive Measure(const HiveContent& content) const;
    void PlaceWaiting(Rect inPlay);

    std::vector<Hive> hives_;
};

}  // namespace hh
