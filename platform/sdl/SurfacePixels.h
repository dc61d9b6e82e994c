#pragma once
// Copies an SDL surface into straight-alpha RGBA pixels (R in the high byte), the
// form engine textures take.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace hh {

/// Converts and copies; frees nothing. False when the conversion fails.
bool SurfaceToRGBA(SDL_Surface* surface, int& width, int& height, std::vector<uint32_t>& rgba);

}  // namespace hh
