/*
 * Works out, from content alone, where each later hive of a level can wait without covering the
 * ones in play. Plan measures the hives, joins the footprints of those that are in play while
 * others wait, and lets PlaceWaiting pick the free band that suits them best. Place then hands one
 * hive the difference between its two places, as clips and as plain shifts. Plan must run before
 * Place, and Place before HivePattern::CreatePattern, which uses those values.
 */
#include "game/puzzle/HiveShelf.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/ContentChecks.h"
#include "game/puzzle/HivePattern.h"
#include "game/state/DeviceFacts.h"
#include "game/text/Utf8.h"

namespace hh {

namespace {

Rect Union(Rect a, Rect b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width),
          y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Scales around the hive's own origin and then moves: bounds {-50, -50, 100, 100} at position
// {200, 0} and scale 0.5 become {175, -25, 50, 50}.
Rect Placed(Rect bounds, Vec2 position, float scale) {
    return {position.x + bounds.x * scale, position.y + bounds.y * scale, bounds.width * scale,
            bounds.height * scale};
}

// The curves run from 0 to the wanted change, so a clip describes a shift and not a fixed place.
ClipRef Move(const char* name, Vec2 by, float scaleBy, float seconds) {
    AnimationClip c;
    c.name = name;
    c.Offset(AnimProperty::PositionX, AnimationCurve::EaseInOut(0, 0, seconds, by.x))
        .Offset(AnimProperty::PositionY, AnimationCurve::EaseInOut(0, 0, seconds, by.y))
        .Offset(AnimProperty::Scale, AnimationCurve::EaseInOut(0, 0, seconds, scaleBy));
    return std::make_shared<const AnimationClip>(std::move(c));
}

}  // namespace

Rect HiveShelf::AreaRect() const {
    GameObject* a = area.get();
    if (!a) return {-360, -640, 720, 1280};
    Vec2 corners[4];
    a->transform().GetWorldCorners(corners);
    Vec2 low = transform().InverseTransformPoint(corners[0]),
         high = transform().InverseTransformPoint(corners[2]);
    // Minimum and absolute difference keep width and height positive even if the shelf's transform
    // mirrors an axis.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}

HiveShelf::Hive HiveShelf::Measure(const HiveContent& content) const {
    // As HivePattern::LookingFix: the tiles' mean goes onto the spawn point before the
    // scale by tile count, and a hive using the top row moves down by a 48th of the screen.
    Hive h;
    // The extremes start reversed, so the first tile replaces both.
    Vec2 sum{}, low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{-low.x, -low.y};
    int count = 0;
    bool topRow = false;
    for (const std::string& name : Utf8::Split(content.hiveString, '-')) {
        int row = 0, column = 0;
        if (!ContentChecks::ParseTileName(name, row, column)) continue;
        Vec2 p = tilePosition ? tilePosition(row, column) : Vec2{};
        sum = sum + p;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        topRow |= row == 1;
        ++count;
    }
    if (count == 0) return h;
    float worldScale = transform().lossyScale().y;
    // The top-row drop is a world distance, while positions here are in the shelf's space, hence
    // the division. A world scale of zero gives no drop instead of a division by zero.
    float shift =
        topRow && worldScale > 0 ? float(DeviceFacts::screenHeight() / 48) / worldScale : 0;
    Vec2 mean = sum / float(count);
    h.position = {-mean.x, -mean.y - shift};
    h.scale = HivePattern::ScaleForTileCount(count);
    // Tile positions are centres, so half a tile is added on each side: centres at x 0 and 110
    // with a width of 110 give bounds from -55 to 165.
    h.bounds = {low.x - tileSize.x / 2, low.y - tileSize.y / 2, high.x - low.x + tileSize.x,
                high.y - low.y + tileSize.y};
    h.waitingPosition = h.position;
    h.waitingScale = h.scale;
    return h;
}

void HiveShelf::Plan(const std::vector<HiveContent>& hives) {
    hives_.clear();
    for (const HiveContent& h : hives) hives_.push_back(Measure(h));
    // With fewer than two hives nothing waits, and PlaceWaiting would divide by a waiting count of
    // zero.
    if (hives_.size() < 2) return;
    // Every hive but the last is in play while some other one waits.
    Rect inPlay = InPlayFootprint(0);
    for (size_t i = 1; i + 1 < hives_.size(); ++i) inPlay = Union(inPlay, InPlayFootprint(int(i)));
    PlaceWaiting(inPlay);
}

// Gives each hive after the first a cell in one shared band. With an area from x -360 to 360,
// hives in play from -200 to 100 and a gap of 16, the right band is 244 wide and the left one 144.
void HiveShelf::PlaceWaiting(Rect inPlay) {
    const Rect a = AreaRect();
    const float aRight = a.x + a.width, aTop = a.y + a.height;
    const float pRight = inPlay.x + inPlay.width, pTop = inPlay.y + inPlay.height;
    // The free bands around the hives in play, in order of preference: aside first.
    const Rect bands[] = {
        {pRight + gap, a.y, aRight - pRight - gap, a.height},
        {a.x, a.y, inPlay.x - gap - a.x, a.height},
        {a.x, a.y, a.width, inPlay.y - gap - a.y},
        {a.x, pTop + gap, a.width, aTop - pTop - gap},
    };
    const size_t waiting = hives_.size() - 1;
    // Waiting hives stack along a band's longer side, the next one first (top or left).
    auto cellOf = [&](const Rect& band, size_t k) {
        bool vertical = band.height >= band.width;
        // Gaps come off before the split: a band 1280 high with two waiting hives and a gap of 16
        // gives cells 632 high.
        float length =
            ((vertical ? band.height : band.width) - gap * float(waiting - 1)) / float(waiting);
        if (vertical)
            return Rect{band.x, band.y + band.height - float(k + 1) * length - float(k) * gap,
                        band.width, length};
        return Rect{band.x + float(k) * (length + gap), band.y, length, band.height};
    };
    // Largest even scale that fits the cell, up to maxScale. Bounds 488 wide and 475 high in a
    // cell of 244 by 632 get 0.5. A band with no room has a side of zero or less and scores 0.
    auto scaleIn = [&](const Rect& cell, const Hive& h) {
        if (cell.width <= 0 || cell.height <= 0 || h.bounds.width <= 0 || h.bounds.height <= 0)
            return 0.0f;
        return std::min({maxScale, cell.width / h.bounds.width, cell.height / h.bounds.height});
    };
    const Rect* best = nullptr;
    float bestScale = 0;
    for (const Rect& band : bands) {
        // A band is judged by the hive that would be smallest in it. A later band must beat the
        // best by a clear margin, so near ties keep the preferred, earlier one.
        float smallest = maxScale;
        for (size_t k = 0; k < waiting; ++k)
            smallest = std::min(smallest, scaleIn(cellOf(band, k), hives_[k + 1]));
        if (smallest > bestScale + 1e-4f) {
            bestScale = smallest;
            best = &band;
        }
    }
    if (!best) {
        Log::Error(name(), "no room beside the hives in play for the waiting hives");
        // The waiting places then stay as Measure set them, equal to the places in play.
        return;
    }
    for (size_t k = 0; k < waiting; ++k) {
        Hive& h = hives_[k + 1];
        Rect cell = cellOf(*best, k);
        h.waitingScale = scaleIn(cell, h);
        // The bounds need not be centred on the hive's origin, so their scaled middle is
        // subtracted: a cell centre at x 238, a middle at 20 and a scale of 0.5 put the origin at
        // 228.
        Vec2 middle = h.bounds.Center();
        h.waitingPosition = cell.Center() - middle * h.waitingScale;
    }
}

// Both clips carry the same change with opposite signs, so playing origin undoes the shift: from
// 1.25 to 0.5 the scale change is -0.75 one way and 0.75 back. An index outside the plan is logged
// and leaves the hive untouched.
void HiveShelf::Place(HivePattern& hive, int index) const {
    if (index < 0 || size_t(index) >= hives_.size()) {
        Log::Error(name(), "no place planned for hive " + std::to_string(index));
        return;
    }
    const Hive& h = hives_[size_t(index)];
    Vec2 by = h.waitingPosition - h.position;
    float scaleBy = h.waitingScale - h.scale;
    hive.animSlide = Move("slide", by, scaleBy, slideSeconds);
    hive.animOrigin = Move("origin", {-by.x, -by.y}, -scaleBy, slideSeconds);
    hive.hasWaitingPlace = true;
    hive.waitingShift = by;
    hive.waitingScaleShift = scaleBy;
}

Rect HiveShelf::InPlayFootprint(int index) const {
    if (index < 0 || size_t(index) >= hives_.size()) return {};
    const Hive& h = hives_[size_t(index)];
    return Placed(h.bounds, h.position, h.scale);
}

Rect HiveShelf::WaitingFootprint(int index) const {
    if (index < 0 || size_t(index) >= hives_.size()) return {};
    const Hive& h = hives_[size_t(index)];
    return Placed(h.bounds, h.waitingPosition, h.waitingScale);
}

}  // namespace hh
