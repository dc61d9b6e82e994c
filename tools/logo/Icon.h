#pragma once
// The game's desktop icon: a selected honey tile (a rounded hexagon in the tile
// colours, with its soft shadow) carrying the letter H, square and anti-aliased.
#include <string>

/// Writes the icon, `size` pixels square, as a PNG; false with SDL's error set on failure.
bool WriteIcon(const char* fontPath, int size, const std::string& path);
