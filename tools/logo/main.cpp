// logotool: renders the game's title for each language as a PNG (text with an
// outline and a soft shadow in the game's palette), the praise pictures of each
// language in the same lettering, and the game's desktop icon:
//   logotool FONT OUT_DIR          writes OUT_DIR/<code>/logo.png and praise_0.png to
//                                  praise_3.png, their texts read from OUT_DIR/../Lang_<code>.xml
//   logotool --icons FONT DIR      writes the icon in the folders of an icon theme:
//                                  DIR/<N>x<N>/apps/hexhunt.png at the sizes desktops ask
//                                  for, and DIR/scalable/apps/hexhunt.svg
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/logo/Icon.h"
#include "tools/logo/IconSvg.h"

namespace {

SDL_Surface* Render(TTF_Font* font, const char* text, SDL_Color color, int outline) {
    TTF_SetFontOutline(font, outline);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, color);
    SDL_Surface* out = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(s);
    return out;
}

/// The lettering of the logo: honey letters with a brown edge, a lighter top half and a soft
/// shadow.
bool WriteLettering(const char* fontPath, const char* text, const std::string& path, int size = 150,
                    int outline = 10) {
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
    for (SDL_Surface* s : {shadow, edge, fill, shine})
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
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

constexpr int iconSizes[] = {48, 64, 128, 256};

/// Every size of the icon, and the scalable one, in an icon theme's folders under `dir`.
int WriteIconTheme(const char* font, const std::string& dir) {
    std::string error;
    std::error_code ignored;  // a folder that cannot be made fails at the file's write
    for (int size : iconSizes) {
        std::string folder =
            dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::filesystem::create_directories(folder, ignored);
        if (!WriteIcon(font, size, folder + "/hexhunt.png")) {
            error = folder + "/hexhunt.png: " + SDL_GetError();
            break;
        }
    }
    if (error.empty()) {
        std::filesystem::create_directories(dir + "/scalable/apps", ignored);
        WriteIconSvg(font, dir + "/scalable/apps/hexhunt.svg", error);
    }
    TTF_Quit();
    if (!error.empty()) {
        std::fprintf(stderr, "logotool: could not write the icons: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote the icons in %s\n", dir.c_str());
    return 0;
}

/// The text of `key` in a language file, or "" when the file or the key is missing.
std::string TextOf(const std::string& file, const std::string& key) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) return {};
    for (pugi::xml_node entry : doc.document_element().children("entry"))
        if (key == entry.attribute("key").value()) return entry.text().get();
    return {};
}

constexpr int praiseCount = 4;

/// The logo and the praise pictures of one language.
bool WriteLanguage(const char* font, const std::string& out, const char* code, const char* title) {
    std::string folder = out + "/" + code;
    if (!WriteLettering(font, title, folder + "/logo.png")) return false;
    std::string file = out + "/../Lang_" + code + ".xml";
    for (int n = 0; n < praiseCount; ++n) {
        std::string key = "praise_" + std::to_string(n), text = TextOf(file, key);
        if (text.empty()) {
            std::fprintf(stderr, "logotool: %s has no text for %s\n", file.c_str(), key.c_str());
            return false;
        }
        if (!WriteLettering(font, text.c_str(), folder + "/" + key + ".png", 96, 7)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool icon = argc == 4 && std::string(argv[1]) == "--icons";
    if (argc != 3 && !icon) {
        std::fprintf(stderr, "usage: logotool FONT OUT_DIR | logotool --icons FONT DIR\n");
        return 2;
    }
    if (TTF_Init() != 0) return 1;
    if (icon) return WriteIconTheme(argv[2], argv[3]);
    std::string out = argv[2];
    bool ok = WriteLanguage(argv[1], out, "en", "Hex Hunt") &&
              WriteLanguage(argv[1], out, "tr", "Petek Avı");
    TTF_Quit();
    if (!ok) {
        std::fprintf(stderr, "logotool: could not write the pictures: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("wrote the logos and praise pictures of en and tr in %s\n", out.c_str());
    return 0;
}
