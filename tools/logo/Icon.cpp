/*
 * Paints the icon pixel by pixel from signed distances to a rounded hexagon, then blits a rendered
 * letter on top and saves the result as PNG. Sizes are scaled from the shared look constants, so
 * the tile keeps its proportions at any pixel size. Colours stay in straight alpha as floats until
 * a pixel is stored.
 */
#include "tools/logo/Icon.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/logo/IconLook.h"

namespace {

struct Rgba {
    float r, g, b, a;  // 0..1, not premultiplied
};

constexpr Rgba Straight(icon_look::Colour c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.alpha};
}

/// Signed distance to a pointy-top hexagon of inner radius r (negative inside).
float HexDistance(float x, float y, float r) {
    // These are -cos 30°, sin 30° and tan 30°. The absolute values and one reflection fold the
    // plane until a single side is left to measure against.
    const float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
    float px = std::fabs(y), py = std::fabs(x);  // swapped: the flat-top form turned upright
    float d = std::min(kx * px + ky * py, 0.0f);
    px -= 2 * d * kx;
    py -= 2 * d * ky;
    // Half a side is r * tan 30° long; past its end the distance is taken to the corner.
    px -= std::clamp(px, -kz * r, kz * r);
    py -= r;
    return std::sqrt(px * px + py * py) * (py < 0 ? -1.f : 1.f);
}

/// `top` over `under`, both straight alpha.
Rgba Over(Rgba top, Rgba under) {
    float a = top.a + under.a * (1 - top.a);
    // Nothing visible in either colour: returning here avoids dividing by zero in mix.
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, c.a * std::clamp(a, 0.f, 1.f)}; }

/// The tile at pixel (x, y) of an icon of `size`: shadow, edge, fill with a lighter top.
Rgba TilePixel(float x, float y, int size) {
    using namespace icon_look;
    float s = size / unit;
    // The offset lifts the tile: at size 256 its centre lies at y = 124.
    float cx = x - size / 2.f, cy = y - size / 2.f + tileRise * s;
    float round = cornerRadius * s, inner = tileApothem * s, edge = edgeWidth * s,
          soft = shadowSoftness * s;
    // Shrinking the hexagon by the corner radius and then taking that radius off the distance
    // rounds the corners, while the sides stay at the full apothem.
    float d = HexDistance(cx, cy, inner - round) - round;
    float shadowD = HexDistance(cx, cy - shadowDrop * s, inner - round) - round;
    // Opacity falls from full at -soft through half at the outline to none at +soft.
    Rgba out = WithAlpha(Straight(shadow), 1 - std::clamp((shadowD + soft) / (2 * soft), 0.f, 1.f));
    // The half turns distance into coverage over one pixel: d = -0.5 is fully covered, d = 0.5 not
    // at all.
    out = Over(WithAlpha(Straight(tileEdge), 0.5f - d), out);
    Rgba fill = Straight(cy < shineBelowCentre * s ? tileShine : tileFill);
    return Over(WithAlpha(fill, 0.5f - (d + edge)), out);
}

SDL_Surface* DrawTile(int size) {
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    for (int y = 0; y < size; ++y) {
        // The pitch is in bytes and may exceed the width of a row, so rows are found through it.
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas->pixels) + y * canvas->pitch);
        for (int x = 0; x < size; ++x) {
            // Sampled at the pixel's centre, which keeps the tile symmetric.
            Rgba c = TilePixel(x + 0.5f, y + 0.5f, size);
            auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
            row[x] = SDL_MapRGBA(canvas->format, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        }
    }
    return canvas;
}

}  // namespace

bool WriteIcon(const char* fontPath, int size, const std::string& path) {
    using namespace icon_look;
    TTF_Font* font = TTF_OpenFont(fontPath, int(std::lround(size * letterSize / unit)));
    if (!font) return false;
    // The colour is named in full because the surface declared here hides it.
    SDL_Surface* letter = TTF_RenderUTF8_Blended(
        font, letterText,
        SDL_Color{icon_look::letter.r, icon_look::letter.g, icon_look::letter.b, 255});
    TTF_CloseFont(font);
    SDL_Surface* canvas = letter ? DrawTile(size) : nullptr;
    bool ok = false;
    if (canvas) {
        SDL_SetSurfaceBlendMode(letter, SDL_BLENDMODE_BLEND);
        SDL_Rect at{(size - letter->w) / 2,
                    (size - letter->h) / 2 + int(std::lround(size * letterDrop / unit)), 0, 0};
        // The PNG is written only if the blit succeeded.
        ok = SDL_BlitSurface(letter, nullptr, canvas, &at) == 0 &&
             IMG_SavePNG(canvas, path.c_str()) == 0;
    }
    // Both calls accept null, so every failure after the font was opened ends here.
    SDL_FreeSurface(letter);
    SDL_FreeSurface(canvas);
    return ok;
}
