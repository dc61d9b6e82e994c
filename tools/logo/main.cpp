// logotool: renders the game's title for each language as a PNG (text with an
// outline and a soft shadow in the game's palette), and the game's desktop icon:
//   logotool FONT OUT_DIR          writes OUT_DIR/en/logo.png and OUT_DIR/tr/logo.png
//   logotool --icon FONT FILE      writes the 256 x 256 icon to FILE
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <string>

#include "tools/logo/Icon.h"

namespace {

SDL_Surface* Render(TTF_Font* font, const char* text, SDL_Color color, int outline) {
    TTF_SetFontOutline(font, outline);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, color);
    SDL_Surface* out = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(s);
    return out;
}

bool WriteLogo(const char* fontPath, const char* text, const std::string& path) {
    const int size = 150, outline = 10;
    TTF_Font* font = TTF_OpenFont(fontPath, size);
    if (!font) return false;
    SDL_Surface* shadow = Render(font, text, SDL_Color{74, 47, 27, 60}, outline + 4);
    SDL_Surface* edge = Render(font, text, SDL_Color{122, 68, 10, 255}, outline);
    SDL_Surface* fill = Render(font, text, SDL_Color{245, 166, 35, 255}, 0);
    SDL_Surface* shine = Render(font, text, SDL_Color{255, 214, 120, 255}, 0);
    TTF_CloseFont(font);
    if (!shadow || !edge || !fill || !shine) return false;
    int w = edge->w + 24, h = edge->h + 28;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    for (SDL_Surface* s : {shadow, edge, fill, shine}) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_Rect at{8, 18, 0, 0};
    SDL_BlitSurface(shadow, nullptr, canvas, &at);  // soft drop shadow below
    at = {12, 8, 0, 0};
    SDL_BlitSurface(edge, nullptr, canvas, &at);
    at = {12 + outline, 8 + outline, 0, 0};
    SDL_BlitSurface(fill, nullptr, canvas, &at);
    // A lighter top half, like light on honey.
    SDL_Rect top{0, 0, shine->w, shine->h * 9 / 20};
    at = {12 + outline, 8 + outline, 0, 0};
    SDL_BlitSurface(shine, &top, canvas, &at);
    bool ok = IMG_SavePNG(canvas, path.c_str()) == 0;
    for (SDL_Surface* s : {shadow, edge, fill, shine, canvas}) SDL_FreeSurface(s);
    return ok;
}

int WriteIconFile(const char* font, const char* file) {
    bool ok = WriteIcon(font, 256, file);
    TTF_Quit();
    if (!ok) {
        std::fprintf(stderr, "logotool: could not write the icon %s: %s\n", file, SDL_GetError());
        return 1;
    }
    std::printf("wrote %s\n", file);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool icon = argc == 4 && std::string(argv[1]) == "--icon";
    if (argc != 3 && !icon) {
        std::fprintf(stderr, "usage: logotool FONT OUT_DIR | logotool --icon FONT FILE\n");
        return 2;
    }
    if (TTF_Init() != 0) return 1;
    if (icon) return WriteIconFile(argv[2], argv[3]);
    std::string out = argv[2];
    bool ok = WriteLogo(argv[1], "Hex Hunt", out + "/en/logo.png") && WriteLogo(argv[1], "Petek Avı", out + "/tr/logo.png");
    TTF_Quit();
    if (!ok) {
        std::fprintf(stderr, "logotool: could not write the logos: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("wrote %s/en/logo.png and %s/tr/logo.png\n", out.c_str(), out.c_str());
    return 0;
}
