#pragma once
// A PNG read back into memory as ARGB pixels, for tests that look at what was drawn.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace hh::test {

struct Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
    uint32_t At(int x, int y) const { return argb[size_t(y * w + x)]; }
};

/// The picture of a PNG file; empty when it cannot be read.
inline Pixels Load(const std::string& path) {
    Pixels p;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return p;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    p.w = c->w;
    p.h = c->h;
    p.argb.resize(size_t(p.w * p.h));
    for (int y = 0; y < p.h; ++y)
        std::memcpy(&p.argb[size_t(y * p.w)], static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                    size_t(p.w) * 4);
    SDL_FreeSurface(c);
    return p;
}

}  // namespace hh::test
