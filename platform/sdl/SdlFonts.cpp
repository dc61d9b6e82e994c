/*
 * Measures and rasterizes UTF-8 text with SDL_ttf, keeping a few open fonts per weight. Impl::Get
 * supplies the font: one already at the asked size, a newly opened one, or the least recently used
 * one resized. A later Get may resize the same font, so callers use the pointer at once and do not
 * keep it.
 */
#include "platform/sdl/SdlFonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "platform/sdl/SurfacePixels.h"

namespace hh {

struct SdlFonts::Impl {
    /// Open fonts kept per weight, each set to the size it was last asked for; a size
    /// none of them has takes the one used longest ago (SDL_ttf sets its size without
    /// parsing the font file again). Texts that grow or shrink pass many sizes; the
    /// ones a screen shows stay set.
    static constexpr size_t fontsPerWeight = 4;
    struct Sized {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        uint64_t lastUse = 0;
    };

    std::string paths[2];
    std::vector<char> files[2];  // the font files' bytes, read on first use
    std::vector<Sized> fonts[2];
    uint64_t uses = 0;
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
        // The stream reads these bytes without copying them, so they must stay in place while a
        // font opened from it is in use.
        return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    }

    TTF_Font* OpenAt(FontWeight w, int px) {
        SDL_RWops* file = Open(w);
        // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once if opening
        // fails.
        TTF_Font* f = file ? TTF_OpenFontRW(file, 1, px) : nullptr;
        // One flag serves both weights, so a font that fails on every text is logged a single
        // time.
        if (!f && !reported) {
            reported = true;
            Log::Error("SdlFonts", "cannot open font " + paths[int(w)] + ": " +
                                       (file ? TTF_GetError() : SDL_GetError()));
        }
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        return f;
    }

    TTF_Font* Get(FontWeight w, int px) {
        px = std::clamp(px, 1, 512);
        std::vector<Sized>& kept = fonts[int(w)];
        ++uses;
        for (Sized& s : kept)
            if (s.pixelSize == px) {
                s.lastUse = uses;
                return s.font;
            }
        if (kept.size() < fontsPerWeight) {
            TTF_Font* f = OpenAt(w, px);
            if (!f) return nullptr;
            kept.push_back({f, px, uses});
            return f;
        }
        // Say sizes 20, 24, 30 and 36 were last used at 5, 9, 7 and 8. A request for 40 at use 10
        // resizes the font at 20; a request for 20 after that takes the one at 30.
        Sized& oldest =
            *std::min_element(kept.begin(), kept.end(),
                              [](const Sized& a, const Sized& b) { return a.lastUse < b.lastUse; });
        if (TTF_SetFontSize(oldest.font, px) != 0) return nullptr;
        oldest.pixelSize = px;
        oldest.lastUse = uses;
        return oldest.font;
    }

    float LineHeight(FontWeight w, int px) {
        // Clamped as in Get, so the key names the size really measured: 900 and 512 share one
        // entry.
        px = std::clamp(px, 1, 512);
        auto key = std::make_pair(int(w), px);
        if (auto it = lineHeights.find(key); it != lineHeights.end()) return it->second;
        TTF_Font* f = Get(w, px);
        // The fallback is not stored, so a later call tries the font again. A stored height
        // returns before Get and so does not push another size out.
        if (!f) return float(px);
        return lineHeights[key] = float(TTF_FontHeight(f));
    }
};

SdlFonts::SdlFonts(std::string boldPath, std::string heavyPath) : impl_(std::make_unique<Impl>()) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log::Error("SdlFonts", std::string("TTF_Init failed: ") + TTF_GetError());
    impl_->paths[0] = std::move(boldPath);
    // Reads paths[0] after it is set, since boldPath has been moved from by then.
    impl_->paths[1] = heavyPath.empty() ? impl_->paths[0] : std::move(heavyPath);
}

SdlFonts::~SdlFonts() {
    // The fonts are closed before impl_ goes, as they still read from the file bytes it holds.
    for (auto& kept : impl_->fonts)
        for (Impl::Sized& s : kept) TTF_CloseFont(s.font);
}

// This really opens the bold font, or resizes a kept one, and the font stays among those kept.
bool SdlFonts::ok() { return impl_->Get(FontWeight::Bold, 30) != nullptr; }

float SdlFonts::Measure(FontWeight weight, int px, std::string_view utf8) {
    TTF_Font* f = impl_->Get(weight, px);
    if (!f || utf8.empty()) return 0;
    // A string_view need not end in a zero byte, which SDL_ttf expects, hence the copy.
    std::string s(utf8);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return float(w);
}

float SdlFonts::LineHeight(FontWeight weight, int px) { return impl_->LineHeight(weight, px); }

size_t SdlFonts::openFonts() const { return impl_->fonts[0].size() + impl_->fonts[1].size(); }

bool SdlFonts::Rasterize(FontWeight weight, int px, std::string_view utf8, int& width, int& height,
                         std::vector<uint32_t>& rgba) {
    TTF_Font* f = impl_->Get(weight, px);
    if (!f || utf8.empty()) return false;
    std::string s(utf8);
    // Blended white text carries the glyph shapes in alpha alone, so the pixels can be tinted to
    // any colour.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return false;
    bool ok = SurfaceToRGBA(glyphs, width, height, rgba);
    SDL_FreeSurface(glyphs);
    return ok;
}

}  // namespace hh
