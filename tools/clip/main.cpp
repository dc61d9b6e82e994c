// cliptool: writes a short sample promotion clip (MP4, H.264) with FFmpeg's libraries:
//   cliptool OUT.mp4 [--seconds 3] [--size 480x270] [--fps 30]
//            [--top 3D8BD9] [--bottom 1F4E8C] [--accent F2A516] [--title TEXT --font FONT.ttf]
// The frames are painted by ClipPainter (any two differ); a title is written over them.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/clip/ClipPainter.h"
#include "tools/clip/ClipWriter.h"

namespace {

// A rendered title. The width stays 0 when no title was asked for, and main skips the overlay on
// that.
struct Title {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

/// The title in white with a dark edge, as straight-alpha RGBA (R in the high byte).
bool RenderTitle(const std::string& font, const std::string& text, int size, Title& out,
                 std::string& error) {
    // Each return after this succeeds has to call TTF_Quit, and close the font first if it was
    // opened.
    if (TTF_Init() != 0) {
        error = TTF_GetError();
        return false;
    }
    TTF_Font* f = TTF_OpenFont(font.c_str(), size);
    if (!f) {
        error = TTF_GetError();
        TTF_Quit();
        return false;
    }
    // The edge is a fourteenth of the font size and at least one pixel: size 45 gives 3.
    TTF_SetFontOutline(f, std::max(1, size / 14));
    SDL_Surface* edge = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{40, 26, 14, 200});
    TTF_SetFontOutline(f, 0);
    SDL_Surface* fill = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The canvas takes the edge's size, as the outline makes that surface larger than the fill.
    SDL_Surface* canvas =
        edge ? SDL_CreateRGBSurfaceWithFormat(0, edge->w, edge->h, 32, SDL_PIXELFORMAT_ARGB8888)
             : nullptr;
    bool ok = edge && fill && canvas;
    if (ok) {
        // Starts fully transparent, so pixels outside the letters stay invisible in the overlay.
        SDL_FillRect(canvas, nullptr, 0);
        SDL_SetSurfaceBlendMode(edge, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(edge, nullptr, canvas, nullptr);
        // Shifts the fill right and down by the outline's width, which centres it in the edge. It
        // is drawn second so that it covers the edge's inside.
        SDL_Rect at{std::max(1, size / 14), std::max(1, size / 14), 0, 0};
        SDL_BlitSurface(fill, nullptr, canvas, &at);
        out.width = canvas->w;
        out.height = canvas->h;
        out.pixels.resize(size_t(out.width) * size_t(out.height));
        for (int y = 0; y < out.height; ++y) {
            // Rows are found by pitch, in bytes, because SDL may pad them beyond four bytes a
            // pixel.
            auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(canvas->pixels) + y * canvas->pitch);
            // Rotates ARGB to RGBA by moving alpha from the high byte to the low one: 0xC8281A0E
            // becomes 0x281A0EC8.
            for (int x = 0; x < out.width; ++x)
                out.pixels[size_t(y) * size_t(out.width) + size_t(x)] = row[x] << 8 | row[x] >> 24;
        }
    } else {
        // Read before the surfaces and the font are released, while the message still belongs to
        // the failed call.
        error = TTF_GetError();
    }
    // SDL_FreeSurface ignores null, so one cleanup serves success and every partial failure.
    SDL_FreeSurface(edge);
    SDL_FreeSurface(fill);
    SDL_FreeSurface(canvas);
    TTF_CloseFont(f);
    TTF_Quit();
    return ok;
}

// main's validator lets only six hex digits through from the command line, so stoul has a number
// to parse.
uint32_t Colour(const std::string& hex) {
    return uint32_t(std::stoul(hex, nullptr, 16)) & 0xFFFFFFu;
}

}  // namespace

// Returns 2 for the argument errors it finds itself and 1 when the title or the clip fails. CLI11
// chooses the code for the errors it reports.
int main(int argc, char** argv) {
    CLI::App app{"Writes a short sample promotion clip (MP4) with FFmpeg's libraries"};
    std::string out, size = "480x270", top = "3D8BD9", bottom = "1F4E8C", accent = "F2A516", title,
                     font;
    double seconds = 3;
    int fps = 30;
    app.add_option("out", out, "The MP4 file to write")->required();
    app.add_option("--seconds", seconds, "Length of the clip")->check(CLI::Range(0.1, 60.0));
    app.add_option("--size", size, "WxH, even sides");
    app.add_option("--fps", fps, "Frames a second")->check(CLI::Range(1, 60));
    // A CLI11 validator returns an empty string to accept a value and a message to refuse it.
    auto hex = CLI::Validator(
        [](std::string& v) {
            return v.size() == 6 &&
                           v.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos
                       ? ""
                       : "a colour is six hex digits";
        },
        "RRGGBB");
    app.add_option("--top", top, "Colour at the top")->check(hex);
    app.add_option("--bottom", bottom, "Colour at the bottom")->check(hex);
    app.add_option("--accent", accent, "Colour of the hexagon and the bar")->check(hex);
    app.add_option("--title", title, "Text written over the clip");
    app.add_option("--font", font, "TrueType font of the title")->check(CLI::ExistingFile);
    // This macro returns from main on a parse error, and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    hh::ClipWriter::Format format;
    // Only the shape of the text is checked here; ClipWriter::Open refuses odd sides and those
    // that are not positive.
    if (std::sscanf(size.c_str(), "%dx%d", &format.width, &format.height) != 2) {
        std::fprintf(stderr, "cliptool: --size is WxH, not %s\n", size.c_str());
        return 2;
    }
    format.fps = fps;
    Title text;
    std::string error;
    if (!title.empty()) {
        if (font.empty()) {
            std::fprintf(stderr, "cliptool: a --title needs a --font\n");
            return 2;
        }
        // The font size is a sixth of the frame's height: 45 for 270.
        if (!RenderTitle(font, title, format.height / 6, text, error)) {
            std::fprintf(stderr, "cliptool: the title does not render: %s\n", error.c_str());
            return 1;
        }
    }
    hh::ClipPainter::Look look{Colour(top), Colour(bottom), Colour(accent)};
    // Rounds to the nearest frame, so 3 seconds at 30 make 90. The minimum of one matters for 0.1
    // seconds at 1 a second, which rounds to 0.
    int frames = std::max(1, int(seconds * fps + 0.5));
    bool ok = hh::ClipWriter::WriteClip(
        out, format, frames,
        [&](int i, std::vector<uint32_t>& pixels) {
            // Paint rewrites the whole frame, so the title has to be laid over it again each time.
            // It is centred at 74% of the height: in 270 rows that is row 199, so a title 60 high
            // starts at row 169. One wider than the frame gets a negative x, and Overlay cuts it
            // off at both sides.
            hh::ClipPainter::Paint(look, i, frames, format.width, format.height, pixels);
            if (text.width > 0)
                hh::ClipPainter::Overlay(text.pixels, text.width, text.height,
                                         (format.width - text.width) / 2,
                                         format.height * 74 / 100 - text.height / 2, format.width,
                                         format.height, pixels);
        },
        error);
    if (!ok) {
        std::fprintf(stderr, "cliptool: %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    std::printf("wrote %s (%d frames, %dx%d at %d a second)\n", out.c_str(), frames, format.width,
                format.height, fps);
    return 0;
}
