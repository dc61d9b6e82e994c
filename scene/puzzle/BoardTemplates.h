#pragma once
// Templates of the puzzle board: the hive (five rows of five tiles), the tile, the
// letter cell and the gap of the word rows, and the three effects (praise,
// fireworks, flying hint). Each builds a fresh detached subtree.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace hh::board {

// Hive geometry in reference pixels: flat-top hexagons in columns, columns 2 and 4
// half a cell higher than 1, 3 and 5.
inline constexpr float tileWidth = 110, tileHeight = 95;
inline constexpr float columnStep = 88, rowStep = 100;
inline constexpr float cellSize = 66;

/// The local position of the tile at (row, column) in its hive.
Vec2 TilePosition(int row, int column);

std::unique_ptr<GameObject> MakeHive();
std::unique_ptr<GameObject> MakeTile();
std::unique_ptr<GameObject> MakeCell();
std::unique_ptr<GameObject> MakeGap();
std::unique_ptr<GameObject> MakePraise();
/// The praise's pictures in one language ("en" or "tr"), one per variant.
std::vector<Sprite> PraisePictures(const std::string& language);
std::unique_ptr<GameObject> MakeFireworks();
std::unique_ptr<GameObject> MakeHintEffect();

}  // namespace hh::board
