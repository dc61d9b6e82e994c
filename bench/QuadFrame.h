#pragma once
// A drawn frame as plain data, for the floor program: its textures (ARGB pixels)
// and its quads as screen rectangles (top left origin, y down), each a texture's
// source rectangle or a plain colour. Nothing here knows the engine.
#include <cstdint>
#include <vector>

namespace hh::bench {

struct QuadFrame {
    struct Texture {
        int width = 0, height = 0;
        std::vector<uint32_t> argb;
    };
    struct Quad {
        int texture = -1;                           // index into textures; -1 is a plain colour
        float x = 0, y = 0, width = 0, height = 0;  // where it covers the screen
        int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };
    int width = 0, height = 0;
    uint8_t clearR = 0, clearG = 0, clearB = 0;
    std::vector<Texture> textures;
    std::vector<Quad> quads;
};

}  // namespace hh::bench
