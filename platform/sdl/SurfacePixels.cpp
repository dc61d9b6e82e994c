/*
 * Converts a surface to one fixed pixel format through a temporary copy, then packs its rows into
 * a vector without gaps.
 */
#include "platform/sdl/SurfacePixels.h"

#include <cstring>

namespace hh {

bool SurfaceToRGBA(SDL_Surface* surface, int& width, int& height, std::vector<uint32_t>& rgba) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
    if (!c) return false;
    width = c->w;
    height = c->h;
    rgba.resize(size_t(width) * size_t(height));
    // Rows are copied singly because pitch, the bytes per surface row, may exceed width * 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[size_t(y) * size_t(width)],
                    static_cast<uint8_t*>(c->pixels) + y * c->pitch, size_t(width) * 4);
    SDL_FreeSurface(c);
    return true;
}

}  // namespace hh
