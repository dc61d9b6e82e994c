/*
 * Paints frames on the CPU, working out each pixel's colour from signed distances to shapes. Paint
 * rewrites the whole buffer from the frame's number alone, so frames can be painted in any order.
 * Overlay blends a picture into a buffer that is already painted, so it has to come after Paint.
 * Both store pixels with red in the high byte and an opaque alpha in the low one, while the
 * helpers blend in floats from 0 to 255.
 */
#include "tools/clip/ClipPainter.h"

#include <algorithm>
#include <cmath>

namespace hh {

namespace {
struct Rgb {
    float r, g, b;
};
// Expects 0xRRGGBB and ignores the top byte, so a packed pixel must be shifted right by 8 first.
Rgb Unpack(uint32_t c) { return {float(c >> 16 & 255), float(c >> 8 & 255), float(c & 255)}; }
Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// Adding a half before truncating rounds to nearest. The clamp comes first, so the largest value
// is 255.5, which truncates to 255 and cannot spill into the next channel.
uint32_t Pack(Rgb c) {
    auto byte = [](float v) { return uint32_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | 255u;
}

/// Signed distance to a regular hexagon of inner radius r with flat top and bottom.
float Hexagon(float x, float y, float r) {
    // (kx, ky) is the normal of a slanted side and kz is tan 30°, half a side's length for r = 1.
    // Absolute values and one reflection fold every point towards the flat top side, so one side
    // is measured for all six. With r = 10 the centre gives -10 and the point (0, 13) gives 3.
    const float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
    x = std::fabs(x);
    y = std::fabs(y);
    float d = 2 * std::min(kx * x + ky * y, 0.0f);
    x -= d * kx;
    y -= d * ky;
    x -= std::clamp(x, -kz * r, kz * r);
    y -= r;
    return std::sqrt(x * x + y * y) * (y < 0 ? -1.0f : 1.0f);
}

// Softens edges over one pixel: a distance of -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more
// gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }
}  // namespace

void ClipPainter::Paint(const Look& look, int frame, int frames, int width, int height,
                        std::vector<uint32_t>& pixels) {
    pixels.resize(size_t(width) * size_t(height));
    const Rgb top = Unpack(look.top), bottom = Unpack(look.bottom), accent = Unpack(look.accent),
              white{255, 255, 255};
    // Runs from 0 on the first frame to 1 on the last; a single frame stays at 0 instead of
    // dividing by zero.
    const float t = frames > 1 ? float(frame) / float(frames - 1) : 0;
    const float beat = 0.5f + 0.5f * std::sin(t * 6.2831853f * 2);
    // Half a turn is three times the hexagon's 60° symmetry, so the last frame shows it as the
    // first does.
    const float angle = t * 3.14159265f, cs = std::cos(angle), sn = std::sin(angle);
    const float cell = float(height) * 0.16f, drift = t * cell * 2.4f;
    // The hexagon stays above the title's band (around 0.74 of the height).
    const float cx = float(width) / 2, cy = float(height) * 0.4f,
                big = float(height) * (0.17f + 0.04f * beat);
    const float barTop = float(height) * 0.9f, barRight = float(width) * (0.08f + 0.84f * t);
    for (int y = 0; y < height; ++y) {
        Rgb row = Mix(top, bottom, float(y) / float(height - 1));
        for (int x = 0; x < width; ++x) {
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            Rgb c = row;
            // A row of pale honeycomb cells drifting to the right.
            float u = std::fmod(px - drift + cell * 40, cell * 2.2f) - cell * 1.1f;
            // The cells repeat every 2.2 cell sizes. Drift never exceeds 2.4 cells, so the added
            // 40 keep fmod's argument positive and u centred on a cell.
            c = Mix(c, white,
                    0.18f * Coverage(Hexagon(u, py - float(height) * 0.16f, cell * 0.8f)));
            // The turning, beating hexagon.
            float dx = px - cx, dy = py - cy;
            // Rotates the point around the centre instead of the shape, so the distance function
            // stays axis-aligned.
            float d = Hexagon(dx * cs - dy * sn, dx * sn + dy * cs, big);
            c = Mix(c, Mix(accent, white, 0.25f * beat), Coverage(d));
            // A pale ring inside the edge: the band where d is within 5% of big from -0.25 * big.
            c = Mix(c, white, 0.8f * Coverage(std::fabs(d + big * 0.25f) - big * 0.05f));
            // The bar along the bottom that fills as the clip runs.
            if (py > barTop && py < barTop + float(height) * 0.03f && px > float(width) * 0.08f)
                c = Mix(c, px < barRight ? accent : white, px < barRight ? 1.0f : 0.35f);
            pixels[size_t(y) * size_t(width) + size_t(x)] = Pack(c);
        }
    }
}

// The picture may hang over any edge, since pixels outside the frame are skipped. The buffer must
// already hold width x height pixels.
void ClipPainter::Overlay(const std::vector<uint32_t>& picture, int pictureWidth, int pictureHeight,
                          int x, int y, int width, int height, std::vector<uint32_t>& pixels) {
    for (int j = 0; j < pictureHeight; ++j) {
        int ty = y + j;
        if (ty < 0 || ty >= height) continue;
        for (int i = 0; i < pictureWidth; ++i) {
            int tx = x + i;
            if (tx < 0 || tx >= width) continue;
            uint32_t src = picture[size_t(j) * size_t(pictureWidth) + size_t(i)];
            float a = float(src & 255) / 255.0f;
            if (a <= 0) continue;
            uint32_t& dst = pixels[size_t(ty) * size_t(width) + size_t(tx)];
            // Both shifts drop the alpha byte, because Unpack reads the low 24 bits.
            Rgb under = Unpack(dst >> 8), over = Unpack(src >> 8);
            dst = Pack(Mix(under, over, a));
        }
    }
}

}  // namespace hh
