/*
 * Measures and draws text with SDL_ttf, keeping what it opens until destruction. Measure and
 * Rasterize take a font from a cache by weight and pixel size, while LineHeight resizes a font of
 * its own per weight. The fonts read from file bytes held in memory, so one file read serves every
 * size of a weight.
 */
#include "platform/sdl/SdlFonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "platform/sdl/SurfacePixels.h"

namespace hh {

struct SdlFonts::Impl {
    std::string paths[2];
    // Open fonts go on reading from these bytes, so a loaded vector must not change before its
    // fonts are closed. The weight's integer value is the index: 0 for the bold path, 1 for the
    // heavy one.
    std::vector<char> files[2];  // the font files' bytes, read on first use
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    // A text that grows or shrinks asks for the line height at every size it passes:
    // one font per weight is set to each such size (no font file is parsed again), and
    // the heights are kept.
    TTF_Font* metrics[2] = {nullptr, nullptr};
    std::map<std::pair<int, int>, float> lineHeights;
    bool reported = false;

    /// A memory stream over the weight's font file, or null when it cannot be read.
    SDL_RWops* Open(FontWeight w) {
        std::vector<char>& bytes = files[int(w)];
        if (bytes.empty()) {
            size_t size = 0;
            void* data = SDL_LoadFile(paths[int(w)].c_str(), &size);
            if (!data) return nullptr;
            bytes.assign(static_cast<char*>(data), static_cast<char*>(data) + size);
            SDL_free(data);
        }
        return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    }

    TTF_Font* Get(FontWeight w, int px) {
        // Clamped before the key is built, so sizes 600 and 900 share the font for 512.
        px = std::clamp(px, 1, 512);
        auto key = std::make_pair(int(w), px);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        SDL_RWops* file = Open(w);
        // The 1 hands the stream to SDL_ttf, which closes it, on failure too.
        TTF_Font* f = file ? TTF_OpenFontRW(file, 1, px) : nullptr;
        if (!f && !reported) {
            reported = true;
            Log::Error("SdlFonts", "cannot open font " + paths[int(w)] + ": " + (file ? TTF_GetError() : SDL_GetError()));
        }
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        // A null is stored as well, so a font that failed is not tried again at this size.
        // `reported` limits the log to one message for both weights together.
        fonts[key] = f;
        return f;
    }

    float LineHeight(FontWeight w, int px) {
        px = std::clamp(px, 1, 512);
        auto key = std::make_pair(int(w), px);
        if (auto it = lineHeights.find(key); it != lineHeights.end()) return it->second;
        // A reference, so the font opened below stays in `metrics` for later calls.
        TTF_Font*& f = metrics[int(w)];
        if (!f) {
            // The cached font is not resized itself, because Get hands it out as being of size px.
            if (!Get(w, px)) return float(px);  // reports a font that cannot be opened
            SDL_RWops* file = Open(w);
            f = file ? TTF_OpenFontRW(file, 1, px) : nullptr;
            if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        }
        // On failure the pixel size stands in for the height and is not cached, so a later call
        // tries again.
        if (!f || TTF_SetFontSize(f, px) != 0) return float(px);
        return lineHeights[key] = float(TTF_FontHeight(f));
    }
};

SdlFonts::SdlFonts(std::string boldPath, std::string heavyPath) : impl_(std::make_unique<Impl>()) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("SdlFonts", std::string("TTF_Init failed: ") + TTF_GetError());
    impl_->paths[0] = std::move(boldPath);
    // paths[0] must be filled first, as it replaces an empty heavy path.
    impl_->paths[1] = heavyPath.empty() ? impl_->paths[0] : std::move(heavyPath);
}

SdlFonts::~SdlFonts() {
    // Runs before impl_ is destroyed, while the file bytes the fonts read from still exist.
    for (auto& [k, f] : impl_->fonts)
        if (f) TTF_CloseFont(f);
    for (TTF_Font* f : impl_->metrics)
        if (f) TTF_CloseFont(f);
}

// Opens the bold font at 30 px as a test; the heavy file is not tried.
bool SdlFonts::ok() { return impl_->Get(FontWeight::Bold, 30) != nullptr; }

float SdlFonts::Measure(FontWeight weight, int px, std::string_view utf8) {
    TTF_Font* f = impl_->Get(weight, px);
    if (!f || utf8.empty()) return 0;
    // SDL_ttf needs a terminating null, which a string_view does not promise.
    std::string s(utf8);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return float(w);
}

float SdlFonts::LineHeight(FontWeight weight, int px) { return impl_->LineHeight(weight, px); }

bool SdlFonts::Rasterize(FontWeight weight, int px, std::string_view utf8, int& width, int& height,
                         std::vector<uint32_t>& rgba) {
    TTF_Font* f = impl_->Get(weight, px);
    if (!f || utf8.empty()) return false;
    std::string s(utf8);
    // White glyphs, with their smooth edges held in the alpha channel.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return false;
    bool ok = SurfaceToRGBA(glyphs, width, height, rgba);
    // Freed whether or not the conversion worked, which is why the result is kept first.
    SDL_FreeSurface(glyphs);
    return ok;
}

}  // namespace hh
