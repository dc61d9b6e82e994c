/*
 * Lays out a word as hexagon tiles. Refresh runs on showing and on each frame, but calls Build
 * only the first time and after a change of language. Build clears the old tiles, splits the name
 * into letters, takes one unit-width cell per letter from SpiralCells, and scales those cells to
 * the box before handing each to makeTile.
 */
#include "game/ui/NameHoneycomb.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/localization/Language.h"
#include "game/state/RunCounters.h"
#include "game/text/Utf8.h"

namespace hh {

namespace {
// Hexagons of width 1 with flat tops stand in columns 0.75 apart and are sqrt(3) / 2 tall; a
// neighbour in the next column sits half a height up or down.
constexpr float dx = 0.75f, dy = 0.8660254f;
// The six steps between neighbours, clockwise from straight up.
constexpr Vec2 steps[6] = {{0, dy},  {dx, dy / 2},   {dx, -dy / 2},
                           {0, -dy}, {-dx, -dy / 2}, {-dx, dy / 2}};

/// Ring k (k >= 1) clockwise from its top cell.
std::vector<Vec2> Ring(int k) {
    std::vector<Vec2> cells;
    Vec2 at{0, dy * float(k)};
    for (int side = 0; side < 6; ++side)
        for (int i = 0; i < k; ++i) {
            cells.push_back(at);
            // From the top cell the first side runs down and to the right, which is steps[2]; each
            // later side turns one step clockwise. Six sides of k cells give 6k.
            const Vec2& s = steps[(side + 2) % 6];
            at = {at.x + s.x, at.y + s.y};
        }
    return cells;
}
}  // namespace

std::vector<Vec2> NameHoneycomb::SpiralCells(int count) {
    std::vector<Vec2> cells;
    if (count <= 0) return cells;
    cells.push_back({0, 0});
    for (int k = 1; int(cells.size()) < count; ++k) {
        // For k = 2 the walk begins at index 11, {-0.75, 1.5 * dy}, straight above the inner
        // ring's last cell {-0.75, dy / 2}.
        std::vector<Vec2> ring = Ring(k);
        // Each ring starts one cell further back than the one inside it, at the neighbour of
        // where that ring ended.
        std::rotate(ring.begin(), ring.begin() + (6 * k - (k - 1)) % (6 * k), ring.end());
        for (const Vec2& c : ring)
            if (int(cells.size()) < count) cells.push_back(c);
    }
    // A ring cut short leaves the comb lopsided, so its bounding box is centred, not its first
    // cell: two cells end up at y = -dy / 2 and dy / 2.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vec2& c : cells) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    for (Vec2& c : cells) c = {c.x - (minX + maxX) / 2, c.y - (minY + maxY) / 2};
    return cells;
}

void NameHoneycomb::Refresh() {
    // Until makeTile is set nothing is marked as built, so a later frame still builds the comb.
    if (!makeTile || (built_ && shownLanguage_ == RunCounters::Current().languageInEffect)) return;
    built_ = true;
    shownLanguage_ = RunCounters::Current().languageInEffect;
    Build(Utf8::ToUpperInvariant(Language::Get(nameKey)));
}

void NameHoneycomb::Build(const std::string& name) {
    GameObject* comb = gameObject();
    for (int i = comb->childCount() - 1; i >= 0; --i) {
        GameObject* old = comb->GetChild(i);
        old->SetActive(false);  // gone from this frame on; destroyed after it
        hh::Destroy(old);
    }
    std::vector<std::string> letters;
    size_t firstWord = 0;
    for (const std::string& l : Utf8::Letters(name)) {
        // Spaces take no tile; the first one after a letter fixes how many letters are lit. "HEX
        // HUNT" gives 7 letters with 3 lit, and a name without spaces is lit whole.
        if (l == " ") {
            if (firstWord == 0) firstWord = letters.size();
            continue;
        }
        letters.push_back(l);
    }
    if (firstWord == 0) firstWord = letters.size();
    std::vector<Vec2> cells = SpiralCells(int(letters.size()));
    if (cells.empty()) return;
    // The widest tile that keeps the whole comb inside the box.
    float spanX = 0, spanY = 0;
    for (const Vec2& c : cells)
        spanX = std::max(spanX, std::fabs(c.x)), spanY = std::max(spanY, std::fabs(c.y));
    Vec2 box = comb->transform().sizeDelta();
    // The pitch includes the gap. Seven letters span 2.5 by 3 * dy, so a 300 by 300 box gives
    // min(128, 120, 115.5) and tiles about 107.5 wide.
    float pitch = std::min({maxTileSize + gap, box.x / (2 * spanX + 1), box.y / (2 * spanY + dy)});
    for (size_t i = 0; i < letters.size(); ++i)
        makeTile(comb, letters[i], pitch - gap, {cells[i].x * pitch, cells[i].y * pitch},
                 i < firstWord);
}

}  // namespace hh
