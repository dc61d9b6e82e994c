#pragma once
// The main menu's honeycomb of the game's own name in the language in effect ("HEX HUNT",
// "PETEK AVI"): one tile a letter, laid along a spiral from the centre so the name reads as
// one drag, the letters of its first word lit. It is rebuilt when the language changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace hh {

class NameHoneycomb : public Component {
public:
    /// Makes one tile under `comb`: its letter, width, centre and whether it is lit.
    std::function<void(GameObject* comb, const std::string& letter, float size, Vec2 position,
                       bool lit)>
        makeTile;
    std::string nameKey = "game_name";
    float maxTileSize = 120;
    float gap = 8;  // between neighbouring tiles

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    /// The centres of `count` flat-topped hexagons of width 1 along the spiral (y up), each
    /// a neighbour of the one before, the whole centred on the origin.
    static std::vector<Vec2> SpiralCells(int count);

private:
    void Refresh();
    void Build(const std::string& name);
    bool built_ = false;
    std::string shownLanguage_;
};

}  // namespace hh
