#pragma once
// The game's desktop icon as a scalable SVG: the same tile as the raster icons, with
// the letter's outline taken from the font as a path, so it shows without the font.
#include <string>

/// Writes the icon as SVG to `path`; false with `error` set when the font or the file fails.
bool WriteIconSvg(const char* fontPath, const std::string& path, std::string& error);
