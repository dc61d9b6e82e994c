#pragma once
// One hive on the board: switches on the tiles its content names, gives each its
// letter and an appearance delay, registers the playable tiles with the board,
// scales and centres itself by its tile count, and reports when it is ready. A
// waiting hive sits behind the one in play, slid aside and greyed.
//
// The hive template: five row objects "1" to "5" as the first children, each with
// five tiles in the column order 2, 4, 5, 3, 1 (all switched off), a physics body
// of mass 1 on every tile, neighbour lists, a canvas group, and a player with the
// slide and origin clips.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "game/content/ContentRecords.h"

namespace hh {

class Letter;
class Board;

class HivePattern : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<Letter>> letters;
    HiveContent hive;
    float animBornMin = 0.3f;
    float animBornMax = 0.9f;
    std::vector<float> animBornTimes;
    bool isPrimary = false;
    float readyTime = 0;
    Ref<Animation> animationSource;
    ClipRef animSlide, animOrigin;
    /// Where a waiting hive waits, as a shift of its place and scale in play (set by the
    /// shelf): it is born there rather than in play and slid aside.
    bool hasWaitingPlace = false;
    Vec2 waitingShift{};
    float waitingScaleShift = 0;
    int letterCount = 0;
    Vec2 centerOfMass{};
    Vec3 centerVector{};
    float c = 0;
    bool isTopRowUsed = false;
    bool isBottomRowUsed = false;

    HivePattern();
    /// Builds the hive from its content (once, right after the board made it).
    void CreatePattern(const HiveContent& dataModel, bool _isPrimary, Board* manager,
                       bool isPrimarySingle);
    void SetRaycast(bool state);
    void SetState(bool state);
    void SetActiveColorState(bool state);
    void SlideOrigin();
    void Slide();
    /// Puts a waiting hive at once where it waits, at its waiting scale.
    void MoveToWaitingPlace();
    void DestroyHive();
    void LookingFix();

    /// The child index of a column within its row (column order 2, 4, 5, 3, 1).
    static int ChildIndexOfColumn(int column);
    /// The scale of a hive by its tile count.
    static float ScaleForTileCount(int count);
};

}  // namespace hh
