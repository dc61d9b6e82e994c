#pragma once
// Paints the frames of a sample promotion clip: a gradient in the promoted app's
// colours, a row of honeycomb cells drifting across, a turning hexagon that beats in
// the middle and a bar that fills as the clip runs, so any two frames differ.
#include <cstdint>
#include <vector>

namespace hh {

class ClipPainter {
public:
    struct Look {
        uint32_t top = 0x3D8BD9, bottom = 0x1F4E8C, accent = 0xF2A516;  // 0xRRGGBB
    };

    /// Frame `frame` of `frames` into width x height pixels packed as TextureStore keeps them.
    static void Paint(const Look& look, int frame, int frames, int width, int height,
                      std::vector<uint32_t>& pixels);
    /// Lays straight-alpha RGBA pixels (R in the high byte) over the frame at (x, y).
    static void Overlay(const std::vector<uint32_t>& picture, int pictureWidth, int pictureHeight,
                        int x, int y, int width, int height, std::vector<uint32_t>& pixels);
};

}  // namespace hh
